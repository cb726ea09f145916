#pragma once

#include <Zintra/RUXCustomMainWindow.h>

class RUXCustomMessageBoxPrivate;
struct MessageBoxMessage;

/// A modal message: an icon, a bold title, a detail text and centred buttons.
///
/// Styled as "RUXCustomMainWindow" with the selector "MessageBox"; its close button is a top-level
/// "RUXCustomPushButton" with the selector "MessageBoxClose". The colour keys are
/// RUXCustom_Message_Background, RUXCustom_Message_Font (title) and RUXCustom_Font_LittleBlack
/// (detail), the icons are in ":/Zintra/Hint/", and each text lies in a scroll area named
/// "MessageBoxScrollText" with the sheet CustomScrollBar.
///
/// The box does not grow with its texts: they lose every "\r\n", wrap at any character and scroll
/// beyond two lines. Without a title the content stands in its place. Escape and Return do nothing.
class ZINTRA_EXPORT RUXCustomMessageBox : public RUXCustomMainWindow
{
    Q_OBJECT

public:
    enum HintIconStyle : int {
        HintNone,
        HintInformation,
        HintWarning,
        HintError,
        HintAsk,
        HintSuccess
    };

    explicit RUXCustomMessageBox(QWidget *parent = nullptr);
    ~RUXCustomMessageBox() override;

    /// \name Ready-made boxes
    /// Each blocks, and returns 1 for OK or Yes; 0 for Cancel, No, the close button or a parent
    /// deleted meanwhile; and -1 if code hid the box. The unnamed arguments are not used. `big`
    /// makes room for a longer title.
    ///@{
    static int ask(QWidget *parent, const QString &content, const QString & = QString(),
                   Buttons buttons = ButtonOK | ButtonCancel, const QString &title = QString(),
                   bool big = false);
    static int askYesNo(QWidget *parent, const QString &content, const QString &title = QString(),
                        bool big = false);
    static int information(QWidget *parent, const QString &content, const QString & = QString(),
                           Buttons buttons = ButtonOK, const QString &title = QString(),
                           bool openExternalLinks = false);
    static int warning(QWidget *parent, const QString &content, const QString & = QString(),
                       Buttons buttons = ButtonOK, const QString &title = QString());
    static int error(QWidget *parent, const QString &content, const QString & = QString(),
                     Buttons buttons = ButtonOK, const QString &title = QString());
    static int simple(QWidget *parent, const QString &content, const QString &title = QString(),
                      const QString & = QString(), HintIconStyle icon = HintNone,
                      bool openExternalLinks = false);
    /// Does nothing: the boxes block on every platform.
    static void setNotBlockRun_Mac();
    ///@}

    /// \name A box of one's own
    /// The setters only store; cEndSetParameter() shows what they stored. Then call exec().
    ///@{
    void cSetTextTitle(const QString &title);
    void cSetContent(const QString &content);
    void cSetHintStyle(HintIconStyle icon);
    /// Shows the texts as rich text, whose links open when clicked.
    void cSetOpenExternalLinks(bool open);
    /// Also sets the window title. A content that takes an empty title's place stays the title.
    void cEndSetParameter();
    ///@}

private:
    ZINTRA_NO_EXPORT static int run(QWidget *parent, const MessageBoxMessage &message,
                                    Buttons buttons, const QStringList &buttonNames = {});

    RUXCustomMessageBoxPrivate *const m_content; // a child widget
};
