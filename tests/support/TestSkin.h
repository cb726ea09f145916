#pragma once

#include <QColor>
#include <QMap>
#include <QSize>
#include <QString>

/// A skin written inside a test, in a temporary folder.
namespace TestSkin {

using Texts = QMap<QString, QString>;

/// Replaces the test skin and changes to it. `classes` is a style file's "Class" elements; `colors`
/// are colour-table values by id, and `sheets` QSS texts by tag, such as "CustomSpinBox".
void use(const QString &classes, const Texts &colors = {}, const Texts &sheets = {});

/// A "Class" element with one selector, whose tags and values are `attributes`.
QString style(const QString &className, const Texts &attributes,
              const QString &selector = "Default");

/// Writes a file, and returns its path.
QString file(const QString &name, const QByteArray &content);
/// Makes a named pipe that nobody writes to, and returns its path.
QString pipe(const QString &name);
/// Writes a PNG of one colour, and returns its path.
QString image(QSize size, const QColor &color);

} // namespace TestSkin
