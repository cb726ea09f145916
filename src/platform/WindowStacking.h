#pragma once

class QWidget;

/// Keeps a window above the others, or stops doing so, without hiding it. A window that is not
/// shown follows when it is.
void setWindowStaysOnTop(QWidget *window, bool on);
