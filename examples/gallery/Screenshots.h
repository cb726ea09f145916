#pragma once

#include <QString>

class GalleryWindow;

/// Writes every page and every scene as a PNG into `folder`, in both skins and languages; only the
/// page with that id, if one is given. Returns false if a scene opened nothing, a picture could not
/// be written, or Qt warned.
bool takeScreenshots(GalleryWindow &window, const QString &folder, const QString &onlyPage);
