/*
 * Reads a kana file straight from the package with the app's own reader and converts its msArray
 * into the records that a panel shows.
 */
#include "support/kana_files.h"

#include "kana_chart/loader/kana_file_reader.h"
#include "support/paths.h"

namespace support::kana_files {
namespace {

using namespace kana_chart;

KanaFile read(ContentKind kind, int number)
{
    // Number 225 becomes the file name a225.
    const auto name = FileName::inMotherLanguage(kind, QString("a%1").arg(number));
    const auto document = toolkit::XmlDocument::parse(readFile(packageFolder() + '/' + name.path()));
    return readKanaFile(document.value().root(), name).value();
}

} // namespace

records::KanaList row(int number)
{
    return kanaOf(read(ContentKind::KannaLearn, number).msArray);
}

BasicsPage basicsPage(int number)
{
    const KanaFile file = read(ContentKind::KanaBasic, number);
    return {file.uiArray.value(), basicsOf(file.msArray)};
}

} // namespace support::kana_files
