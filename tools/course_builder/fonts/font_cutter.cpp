#include "fonts/font_cutter.h"

#include "engine/files.h"
#include "engine/program.h"
#include "fonts/font_name.h"

#include <QTemporaryDir>

namespace course {

QByteArray cutFont(const Face& face, const QString& characters, const QString& family)
{
    const QTemporaryDir scratch;
    const QString text = scratch.filePath("characters.txt");
    const QString font = scratch.filePath("font.otf");
    writeFile(text, characters.toUtf8());

    // Without "locl" a face keeps its own glyph forms, whatever the locale of the text.
    runProgram("hb-subset",
               {face.collection, "--face-index=" + QString::number(face.index), "--text-file=" + text,
                "--layout-features=ccmp,kern,liga,mark", "--no-hinting", "--desubroutinize",
                "--drop-tables+=vhea,vmtx,VORG,BASE", "--output-file=" + font});
    return renamedFont(readFile(font), family);
}

} // namespace course
