#pragma once

#include <QWidget>

enum class Toolkit { Zintra, StyleSheet };
enum class Control { PushButton, CheckBox, Slider };

/// A shown window full of one kind of control, 96 x 28 each. Both toolkits give it the same look:
/// Zintra through a style file, stock Qt widgets through a style sheet on the window.
class Scene : public QWidget
{
public:
    /// Writes the style files and images. Call it once, before the first scene.
    static void prepareSkins();

    Scene(Toolkit toolkit, Control control, int count);

    /// Changes to the other of two skins and repaints.
    void changeSkin();
    /// Whether the first control is on the screen in the colour of the present skin.
    bool showsItsSkin() const;

private:
    Toolkit m_toolkit;
};

/// Writes a file into a temporary folder, and returns its path.
QString writeTemporaryFile(const QString &name, const QByteArray &content);
