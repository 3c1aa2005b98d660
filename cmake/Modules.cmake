# One folder under src/ is one static library and, where it has looks, one QML module.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# What all of them compile against. The Qt headers are precompiled once, here.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/sorvane_base.cpp CONTENT "")
add_library(sorvane_base STATIC ${PROJECT_BINARY_DIR}/sorvane_base.cpp)
target_include_directories(sorvane_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(sorvane_base PUBLIC Qt6::Quick)
target_precompile_headers(sorvane_base PRIVATE
    <algorithm> <any> <chrono> <functional> <memory> <optional> <random> <ranges> <variant>
    <QAbstractListModel> <QCborArray> <QCborMap> <QCborStreamWriter> <QColor> <QFont> <QMetaEnum> <QPointer>
    <QProperty> <QPropertyAnimation> <QQmlEngine> <QQuickItem>)

# sorvane_add_library(<folder> [DEPENDS <target>...]) makes sorvane_<folder> of the current folder's sources.
function(sorvane_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;SOURCES")
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS *.h *.cpp)
    endif()
    qt_add_library(sorvane_${name} STATIC ${arg_SOURCES})
    target_link_libraries(sorvane_${name} PUBLIC sorvane_base ${arg_DEPENDS})
    target_precompile_headers(sorvane_${name} REUSE_FROM sorvane_base)
    set_target_properties(sorvane_${name} PROPERTIES AUTOMOC ON)
    # CMake 3.25 does not run moc again when a folder has only gained headers.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/sorvane_${name}_autogen/timestamp)
endfunction()

# sorvane_add_module(<folder> URI <uri> [IMPORTS <uri>...] [DEPENDS <target>...]) also gathers the folder's looks.
function(sorvane_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "DEPENDS;IMPORTS;SOURCES")
    sorvane_add_library(${name} DEPENDS ${arg_DEPENDS} SOURCES ${arg_SOURCES})

    # The generated type registration includes headers by their bare names.
    file(GLOB_RECURSE folders *.h)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    target_include_directories(sorvane_${name} PRIVATE ${folders})

    # Looks lie beside their classes in the sources, and side by side in the module.
    file(GLOB_RECURSE looks CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(look IN LISTS looks)
        cmake_path(GET look FILENAME alias)
        set_source_files_properties(${look} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()

    # Looks only bind and forward, so compiling them to C++ would cost build time and gain nothing.
    set_target_properties(sorvane_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(sorvane_${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${arg_IMPORTS} QML_FILES ${looks})

    # The byte code of all its looks is compiled in one go.
    get_target_property(byte_code sorvane_${name} SOURCES)
    list(FILTER byte_code INCLUDE REGEX "_qml\\.cpp$")
    set_source_files_properties(${byte_code} PROPERTIES UNITY_GROUP looks)
    set_target_properties(sorvane_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    set_property(GLOBAL APPEND PROPERTY SORVANE_QML_PLUGINS sorvane_${name}plugin)
endfunction()
