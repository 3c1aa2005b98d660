#include "pictures/icon_set.h"
#include "steps/steps.h"

namespace course {

void planIcons(Workshop& workshop)
{
    const pictures::IconSet lucide(
        workshop.source("node_modules/@iconify-json/lucide/icons.json").toStdString());
    for (const Field& entry : Field::load(workshop.source("icons.yaml")).items()) {
        const QString output = inPackage + "Asset/icon/" + entry.text() + ".svg";
        std::optional<QString> svg = lucide.find(entry.text());
        entry.require(svg.has_value(), "Lucide has no icon \"" + entry.text() + '"');
        svg->replace("<svg ", R"(<svg xmlns="http://www.w3.org/2000/svg" )");
        if (!workshop.plan().makes(output))
            workshop.plan().write(output, svg->toUtf8());
    }
}

} // namespace course
