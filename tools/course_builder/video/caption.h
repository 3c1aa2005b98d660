#pragma once

#include <QImage>

namespace course {

/// What is written under the picture while a line is spoken.
struct Caption {
    QString japanese;
    QString romaji;
};

QImage withCaption(QImage picture, const Caption& caption);

} // namespace course
