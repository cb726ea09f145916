#pragma once

#include <Zintra/RUXCustomMessageBox.h>
#include <Zintra/RUXCustomWidget.h>

class CMessageBoxScrollText;
class QLayout;

/// What a message box says.
struct MessageBoxMessage
{
    QString title;
    QString content;
    RUXCustomMessageBox::HintIconStyle icon = RUXCustomMessageBox::HintNone;
    bool openExternalLinks = false;
    bool big = false;
};

/// The middle of a message box: the icon and the title above the detail text.
class RUXCustomMessageBoxPrivate : public RUXCustomWidget
{
public:
    explicit RUXCustomMessageBoxPrivate(QWidget *parent);

    /// Replaces what is shown by `message`, whose texts it tidies on the way.
    void build();

    MessageBoxMessage message;

private:
    struct TextLook;

    void discard();
    CMessageBoxScrollText *makeText(const QString &text, const TextLook &look);
    QLayout *makeTitleRow();
    QLayout *makeDetailRow();
    QWidget *makeIcon(const QString &path);
};
