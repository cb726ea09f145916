#pragma once

class QString;
struct StyleDefinitions;

/// Lays a style file, and the colour tables it names, over `definitions`. Returns false, with
/// nothing changed, if the file cannot be read or is not well-formed XML.
bool readStyleFile(const QString &path, StyleDefinitions &definitions);
