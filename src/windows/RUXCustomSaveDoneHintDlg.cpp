/*
 * Shows a frameless hint after a save, with an icon, a text and a link to the result, and closes
 * itself after two seconds. The constructor creates the controls and then fills them through
 * SetMsgText, which also works out the link's target and starts the timer. A click on the link
 * opens the folder or shows the files of that target. While visible, the dialog is registered with
 * RUXCustom as a popup.
 */
#include <Zintra/RUXCustomSaveDoneHintDlg.h>

#include "core/ColorKeys.h"
#include "core/Fonts.h"
#include "core/HotKeys.h"
#include "core/Layouts.h"
#include "core/ResourcePaths.h"
#include "core/SkinImage.h"
#include "platform/FileManager.h"
#include "windows/DialogEnding.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kCloseAfterMs = 2000;
constexpr int kHeight = 70;
constexpr int kLeftMargin = 32;
constexpr QSize kIconSize(32, 32);
constexpr int kIconGap = 10;
constexpr int kMessageFontSize = 16;
constexpr int kLinkGap = 15;
constexpr int kLinkHeight = 40;
constexpr int kLinkFontSize = 18;

/// Explorer's switch, which a host may have put in front of a path.
const QString kSelectSwitch = QStringLiteral("/select,");

/// What the link shows.
struct Target
{
    // targetOf fills either the folder or the files and leaves the other empty.
    QString folder;
    QStringList files;
};

// Sorts a path into a single file, a list of files or a folder. "/select,C:/a.png" gives the file
// C:/a.png if it exists. "C:/a.png,C:/b.png" gives two files if multi is set, and otherwise counts
// as a folder.
Target targetOf(QString path, bool multi)
{
    if (path.startsWith(kSelectSwitch))
        path.remove(kSelectSwitch);
    // Asked first, because the name of a single file may hold commas.
    if (FileManager::isFile(path))
        return {{}, {path}};
    // The switch may also stand before a later entry: "a.png,/select,b.png" becomes "a.png,b.png"
    // and gives two files. A trailing comma adds no empty entry.
    if (multi)
        return {{}, path.remove(kSelectSwitch).split(QLatin1Char(','), Qt::SkipEmptyParts)};
    // Whatever is left is taken as a folder, without checking that it exists.
    return {path, {}};
}

} // namespace

class RUXCustomSaveDoneHintDlgPrivate
{
public:
    // These objects are children of the dialog, which deletes them; the pointers here do not own
    // them.
    RUXCustomLabel *iconLabel = nullptr;
    RUXCustomLabel *messageLabel = nullptr;
    RUXCustomPushButton *linkButton = nullptr;
    QTimer *timer = nullptr;
    Target target;
};

RUXCustomSaveDoneHintDlg::RUXCustomSaveDoneHintDlg(QWidget *parent, const QString &text,
                                                   QString path)
    : QDialog(parent)
    , d(std::make_unique<RUXCustomSaveDoneHintDlgPrivate>())
{
    // Has to come first, as the two calls after it use the labels and the timer created there.
    InitWidget();
    SetMsgText(text, std::move(path));
    SetIcon(SkinImage(Resource::kHintSuccess).pixmap());
}

RUXCustomSaveDoneHintDlg::~RUXCustomSaveDoneHintDlg() = default;

void RUXCustomSaveDoneHintDlg::InitWidget()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedHeight(kHeight);
    // Signals and layout both use the controls, so the controls are created before them.
    InitCtrls();
    InitSignals();
    InitLayout();
}

void RUXCustomSaveDoneHintDlg::InitCtrls()
{
    d->iconLabel = new RUXCustomLabel(this);
    d->iconLabel->setFixedSize(kIconSize);

    d->messageLabel = new RUXCustomLabel(this);
    d->messageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->messageLabel->setAlignment(Qt::AlignCenter);
    d->messageLabel->setWordWrap(true);
    d->messageLabel->cSetFontSize(kMessageFontSize);
    d->messageLabel->cSetFontColor(ColorKey::kFontGray);

    QFont linkFont = pixelFont(RUXCustom::globalFontFamily(), kLinkFontSize);
    linkFont.setUnderline(true);
    d->linkButton = new RUXCustomPushButton(tr("View"), this);
    d->linkButton->setAttribute(Qt::WA_TranslucentBackground);
    d->linkButton->cSetFont(linkFont);
    d->linkButton->cSetFontColor(ColorKey::kButtonFont);
    d->linkButton->setFlat(true);
    d->linkButton->setFocusPolicy(Qt::NoFocus);
    d->linkButton->setFixedHeight(kLinkHeight);

    d->timer = new QTimer(this);
}

void RUXCustomSaveDoneHintDlg::InitSignals()
{
    connect(d->timer, &QTimer::timeout, this, &RUXCustomSaveDoneHintDlg::OnTimerOut);
    connect(d->linkButton, &QAbstractButton::clicked, this, &RUXCustomSaveDoneHintDlg::OnLinkBtn);
}

void RUXCustomSaveDoneHintDlg::InitLayout()
{
    QHBoxLayout *row = tightRow(this);
    row->addSpacing(kLeftMargin);
    row->addWidget(d->iconLabel);
    row->addSpacing(kIconGap);
    row->addWidget(d->messageLabel);
    row->addSpacing(kLinkGap);
    row->addWidget(d->linkButton);
    row->addStretch();
}

void RUXCustomSaveDoneHintDlg::SetMsgText(const QString &text, QString path, bool multi)
{
    d->messageLabel->setText(text);
    // A label is at least as wide as its longest word, which may be more than a window can be.
    const int screenWidth = screen()->size().width();
    const bool tooWide = d->messageLabel->minimumSizeHint().width() > screenWidth;
    // On a screen 1920 pixels wide, a text that needs 2000 gets a minimum of 960, which takes the
    // place of the label's own, larger one. Zero lifts that limit again for a later, shorter text.
    d->messageLabel->setMinimumWidth(tooWide ? screenWidth / 2 : 0);

    d->target = targetOf(std::move(path), multi);
    // Starting a running timer restarts it, so each new text gets the full two seconds. The time
    // counts from here, not from when the dialog is shown.
    d->timer->start(kCloseAfterMs);
    setWindowTitle(text);
}

void RUXCustomSaveDoneHintDlg::SetIcon(const QPixmap &icon)
{
    d->iconLabel->setPixmap(icon);
}

void RUXCustomSaveDoneHintDlg::SetLinkBtnVisible(bool visible)
{
    d->linkButton->setVisible(visible);
}

// accept and reject both arrive here, so the timer and the user end the dialog in the same way.
void RUXCustomSaveDoneHintDlg::done(int result)
{
    endDialog(this, result);
}

void RUXCustomSaveDoneHintDlg::OnTimerOut()
{
    // A QTimer repeats unless told otherwise, so it is stopped before the dialog is closed.
    d->timer->stop();
    accept();
}

void RUXCustomSaveDoneHintDlg::OnLinkBtn()
{
    // For a target made of files the folder passed here is empty; for a folder the loop below has
    // nothing to do. The timer keeps running, so the hint still closes by itself.
    FileManager::openFolder(d->target.folder);
    for (const QString &file : qAsConst(d->target.files))
        FileManager::showInFolder(file);
}

void RUXCustomSaveDoneHintDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only the link is translated again; the message came from the caller and is left alone.
    if (event->type() == QEvent::LanguageChange)
        d->linkButton->setText(tr("View"));
}

void RUXCustomSaveDoneHintDlg::hideEvent(QHideEvent *event)
{
    // Counterpart of showEvent, which adds the dialog; the two must stay paired.
    RUXCustom::removePopupDialog(this);
    QDialog::hideEvent(event);
}

void RUXCustomSaveDoneHintDlg::paintEvent(QPaintEvent * /*event*/)
{
    // Qt does not fill a window with a translucent background, so the colour is painted here.
    QPainter(this).fillRect(rect(),
                            RUXCustom::getDataBaseColor(ColorKey::kSaveDoneHintDlgBackground));
}

void RUXCustomSaveDoneHintDlg::showEvent(QShowEvent *event)
{
    RUXCustom::addPopupDialog(this);
    QDialog::showEvent(event);
}
