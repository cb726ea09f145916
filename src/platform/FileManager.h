#pragma once

class QString;

/// The desktop's file manager. A path reaches it as one absolute argument, and no file is ever
/// opened or run. The calls return at once and report no failure; an empty path starts nothing.
namespace FileManager {

/// Whether `path` names something that exists and is not to be opened as a folder.
bool isFile(const QString &path);

/// Opens the folder that holds `path`, with `path` selected where the desktop can do that.
void showInFolder(const QString &path);

/// Opens the folder. If `path` is a file after all, it is shown as by showInFolder().
void openFolder(const QString &path);

} // namespace FileManager
