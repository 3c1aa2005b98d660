#pragma once

#include <QStringList>

namespace course {

/// Runs a program to its end and returns what it printed; throws a SourceError when it fails.
QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

} // namespace course
