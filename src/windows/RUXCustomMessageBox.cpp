/*
 * Shows message boxes on top of RUXCustomMainWindow, and can be used in two ways. The static calls
 * pack their arguments into a MessageBoxMessage and pass it to run, which creates a box, builds
 * its content, executes it and deletes it. On an instance, the setters only store values in the
 * message of m_content; cEndSetParameter has to follow them, as it builds the content and sets the
 * window title.
 */
#include <Zintra/RUXCustomMessageBox.h>

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "windows/MessageBoxContent.h"

#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QPointer>

namespace {

constexpr QMargins kContentMargins(20, 0, 20, 0);

// Reduces the title bar to its close button and gives both the background of the message, so that
// bar and body look like one surface.
void blendIn(RUXCustomTitleBar *titleBar)
{
    titleBar->cSetTitleControls(RUXCustomTitleBar::TitleControlClose);
    titleBar->cSetBackgroundColor(ColorKey::kMessageBackground);

    // The name is the one that RUXCustomTitleBarPrivate::createChildren gives the button. The two
    // must stay the same, as the result is used at once.
    auto *closeButton = titleBar->findChild<RUXCustomPushButton *>(QStringLiteral("CloseBtn"));
    // The title bar had registered the button under its own class name with the selector "Close";
    // both are replaced here.
    closeButton->cSetParentClassName(QString());
    closeButton->cSetStyleSelector(QStringLiteral("MessageBoxClose"));
    closeButton->cSetBackgroundColor(ColorKey::kMessageBackground);
}

} // namespace

RUXCustomMessageBox::RUXCustomMessageBox(QWidget *parent)
    : RUXCustomMainWindow(parent)
    , m_content(new RUXCustomMessageBoxPrivate(this))
{
    blendIn(cTitleBar());
    cSetStyleSelector(QStringLiteral("MessageBox"));
    cSetButtonsAlign(Qt::AlignCenter);

    // The content sits in a wrapper, so that the free 20 pixels to its left and right have the
    // message background too.
    auto *central = new RUXCustomWidget(this);
    central->cSetBackgroundColor(ColorKey::kMessageBackground);
    QHBoxLayout *row = tightRow(central);
    row->setContentsMargins(kContentMargins);
    row->addWidget(m_content);
    cSetCentralWidget(central);
}

RUXCustomMessageBox::~RUXCustomMessageBox() = default;

// Blocks until the box is closed and returns the result of exec, or Rejected if the box was
// destroyed in the meantime.
int RUXCustomMessageBox::run(QWidget *parent, const MessageBoxMessage &message, Buttons buttons,
                             const QStringList &buttonNames)
{
    // Not on the stack: a parent that dies during the run deletes the box.
    const QPointer<RUXCustomMessageBox> box = new RUXCustomMessageBox(parent);
    box->cSetButtons(buttons);
    box->cResetCustomButtonNames(buttonNames);
    // build takes no arguments, so the message has to be in place before it is called.
    box->m_content->message = message;
    box->m_content->build();

    const int result = box->exec();
    // exec runs an event loop in which the parent, and the box with it, may be deleted. The
    // QPointer is then null and there is nothing left to delete.
    if (!box)
        return Rejected;
    delete box;
    return result;
}

// The unnamed string is ignored, here and in the other calls that have one.
int RUXCustomMessageBox::ask(QWidget *parent, const QString &content, const QString &,
                             Buttons buttons, const QString &title, bool big)
{
    return run(parent, {title, content, HintAsk, /*openExternalLinks=*/false, big}, buttons);
}

int RUXCustomMessageBox::askYesNo(QWidget *parent, const QString &content, const QString &title,
                                  bool big)
{
    // The buttons stay ButtonOK and ButtonCancel and only their labels change, so callers get the
    // results of those two. The names follow the same order: Yes for OK, No for Cancel.
    return run(parent, {title, content, HintAsk, /*openExternalLinks=*/false, big},
               ButtonOK | ButtonCancel, {tr("Yes"), tr("No")});
}

int RUXCustomMessageBox::information(QWidget *parent, const QString &content, const QString &,
                                     Buttons buttons, const QString &title, bool openExternalLinks)
{
    // Fields left out of the braces, here and in the calls below, keep the defaults of
    // MessageBoxMessage.
    return run(parent, {title, content, HintInformation, openExternalLinks}, buttons);
}

int RUXCustomMessageBox::warning(QWidget *parent, const QString &content, const QString &,
                                 Buttons buttons, const QString &title)
{
    return run(parent, {title, content, HintWarning}, buttons);
}

int RUXCustomMessageBox::error(QWidget *parent, const QString &content, const QString &,
                               Buttons buttons, const QString &title)
{
    return run(parent, {title, content, HintError}, buttons);
}

// The caller picks the icon, but the box has just the OK button.
int RUXCustomMessageBox::simple(QWidget *parent, const QString &content, const QString &title,
                                const QString &, HintIconStyle icon, bool openExternalLinks)
{
    return run(parent, {title, content, icon, openExternalLinks}, ButtonOK);
}

void RUXCustomMessageBox::setNotBlockRun_Mac() {}

// Like the three setters after it, this changes nothing on screen until cEndSetParameter is
// called.
void RUXCustomMessageBox::cSetTextTitle(const QString &title)
{
    m_content->message.title = title;
}

void RUXCustomMessageBox::cSetContent(const QString &content)
{
    m_content->message.content = content;
}

void RUXCustomMessageBox::cSetHintStyle(HintIconStyle icon)
{
    m_content->message.icon = icon;
}

void RUXCustomMessageBox::cSetOpenExternalLinks(bool open)
{
    m_content->message.openExternalLinks = open;
}

void RUXCustomMessageBox::cEndSetParameter()
{
    const MessageBoxMessage &message = m_content->message;
    // With an empty title and the content "Disk full", the window is titled "Disk full". The
    // stored message keeps its empty title.
    const QString title = message.title.isEmpty() ? message.content : message.title;
    m_content->build();
    setWindowTitle(title);
}
