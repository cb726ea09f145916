/*
 * Shows small frameless modal dialogs with an animation and a text, one for each id. The static
 * functions find the dialog in a shared map or create it, then show it and return at once, or
 * block in an event loop until it closes. Showing and hiding also add it to and remove it from the
 * pop-up dialogs. A skin change renews the background and restarts the animation if the icon label
 * still shows one.
 */
#include <Zintra/RUXCustomLoadingDialog.h>

#include "core/ColorKeys.h"
#include "core/HotKeys.h"
#include "core/Layouts.h"
#include "core/ResourcePaths.h"
#include "core/SkinImage.h"
#include "windows/DialogEnding.h"
#include "windows/WindowGeometry.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomLabel.h>

#include <QApplication>
#include <QEventLoop>
#include <QMap>
#include <QMovie>
#include <QPointer>

#include <utility>

namespace {

constexpr int kHeight = 70;
// Margins (15 + 15), icon (31) and gap (15) take 76 pixels, which leaves 4 to spare. A text 120
// pixels wide thus asks for a dialog of 200.
constexpr int kWidthBesideText = 80;
constexpr qreal kOpacity = 0.8;
constexpr QMargins kMargins(15, 10, 15, 10);
constexpr QSize kIconSize(31, 31);
constexpr int kIconGap = 15;
constexpr int kFontSize = 16;
constexpr int kAnimationSpeedPercent = 300;

/// Guarded, because a dialog dies with its parent.
QMap<int, QPointer<RUXCustomLoadingDialog>> g_LoadingDialogs;

// Runs when the application object is destroyed, as a dialog without a parent has no other owner.
// The map is emptied first, so a lookup during the deletions does not meet a half-deleted dialog.
void deleteParentlessDialogs()
{
    const auto dialogs = std::exchange(g_LoadingDialogs, {});
    for (const QPointer<RUXCustomLoadingDialog> &dialog : dialogs) {
        if (dialog && !dialog->parent())
            delete dialog;
    }
}

// Returns a dialog in every case. One that died with its parent leaves a null entry, which counts
// as absent and is replaced.
RUXCustomLoadingDialog *loadingDialogById(int id)
{
    if (RUXCustomLoadingDialog *dialog = g_LoadingDialogs.value(id))
        return dialog;
    // Entries of destroyed dialogs stay in the map, so it is empty just for the first dialog and
    // the routine is registered once.
    if (g_LoadingDialogs.isEmpty())
        qAddPostRoutine(deleteParentlessDialogs);

    QWidget *mainDialog = RUXCustom::mainDialog();
    auto *dialog =
        new RUXCustomLoadingDialog(mainDialog ? mainDialog : QApplication::activeWindow());
    dialog->setModal(true);
    g_LoadingDialogs.insert(id, dialog);
    return dialog;
}

// Uses the dialog's current size, so the text has to be set first. Over a main dialog of 1000 x
// 600 at (0, 0), a dialog of 200 x 70 moves to (499 - 100, 299 - 35) = (399, 264).
void centreOnMainDialog(QWidget *dialog)
{
    if (const QWidget *mainDialog = RUXCustom::mainDialog()) {
        dialog->move(mainDialog->geometry().center()
                     - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}

} // namespace

class RUXCustomLoadingDialogPrivate
{
public:
    void startAnimation() const
    {
        movie->stop();
        // Setting even the same name makes the movie open its file anew, which a skin change
        // needs.
        movie->setFileName(Resource::kLoadingAnimation);
        movie->start();
    }

    RUXCustomLabel *iconLabel = nullptr;
    RUXCustomLabel *textLabel = nullptr;
    QMovie *movie = nullptr;
    bool inExec = false;
};

RUXCustomLoadingDialog::RUXCustomLoadingDialog(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<RUXCustomLoadingDialogPrivate>())
{
    setFixedHeight(kHeight);
    setWindowOpacity(kOpacity);
    setWindowFlag(Qt::FramelessWindowHint);
    InitWidget();
    applyBackground(); // last: the labels have by now made sure that the colour table is read
}

RUXCustomLoadingDialog::~RUXCustomLoadingDialog() = default;

void RUXCustomLoadingDialog::InitWidget()
{
    d->movie = new QMovie(this);
    d->movie->setSpeed(kAnimationSpeedPercent);

    d->iconLabel = new RUXCustomLabel(this);
    d->iconLabel->setScaledContents(true);
    d->iconLabel->setFixedSize(kIconSize);
    d->iconLabel->setMovie(d->movie);
    d->startAnimation();

    d->textLabel = new RUXCustomLabel(this);
    d->textLabel->cSetFontSize(kFontSize);
    d->textLabel->cSetFontColor(ColorKey::kLoadingFont);

    QHBoxLayout *row = tightRow(this);
    row->setContentsMargins(kMargins);
    row->addWidget(d->iconLabel);
    row->addSpacing(kIconGap);
    row->addWidget(d->textLabel);
}

void RUXCustomLoadingDialog::applyBackground()
{
    const QColor color = RUXCustom::getDataBaseColor(ColorKey::kLoadingBackground).color();
    setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}

// The width follows the text but is limited to the screen, so callers position the dialog after
// this.
void RUXCustomLoadingDialog::SetLabelText(const QString &text)
{
    d->textLabel->setText(text);
    const int textWidth = QFontMetrics(d->textLabel->cFont()).boundingRect(text).width();
    setFixedWidth(boundedToScreen({textWidth + kWidthBesideText, kHeight}, this).width());
    setWindowTitle(text);
}

// Replaces the animation by a still picture. The label drops its movie when it gets a pixmap, so a
// later skin change does not restart the animation.
void RUXCustomLoadingDialog::SetLabelImage(const QString &path)
{
    d->movie->stop();
    d->iconLabel->setPixmap(SkinImage(path).pixmap());
}

// Creates the dialog ahead of its first use, without showing it.
void RUXCustomLoadingDialog::initLoading(int id)
{
    loadingDialogById(id);
}

void RUXCustomLoadingDialog::showLoading(const QString &text, int id)
{
    const QPointer<RUXCustomLoadingDialog> dialog = loadingDialogById(id);
    dialog->show();
    // Showing delivers events, and their handlers may have destroyed the dialog.
    if (!dialog)
        return;
    dialog->SetLabelText(text);
    centreOnMainDialog(dialog);
}

void RUXCustomLoadingDialog::execLoading(const QString &text, int id)
{
    RUXCustomLoadingDialog *dialog = loadingDialogById(id);
    dialog->SetLabelText(text);
    centreOnMainDialog(dialog);
    dialog->runUntilClosed();
}

// An id not used before creates a dialog here, but a new one is hidden and so is not closed.
void RUXCustomLoadingDialog::hideLoading(int id)
{
    if (RUXCustomLoadingDialog *dialog = loadingDialogById(id); !dialog->isHidden())
        dialog->close();
}

bool RUXCustomLoadingDialog::isLoading(int id)
{
    return loadingDialogById(id)->isVisible();
}

// Blocks until the dialog finishes or is destroyed. The first call runs exec() and resets the flag
// afterwards; a call made while that runs waits in a loop of its own and leaves the flag alone.
void RUXCustomLoadingDialog::runUntilClosed()
{
    const QPointer<RUXCustomLoadingDialog> alive(this);
    if (!std::exchange(d->inExec, true)) {
        exec();
        if (alive)
            d->inExec = false;
        return;
    }

    // QDialog::exec() refuses to run inside itself.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // A dialog deleted without finishing would otherwise leave the loop running.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    // If show() destroyed the dialog, the quit came before the loop began and had no effect, so
    // the loop must not start.
    if (alive)
        loop.exec(QEventLoop::DialogExec);
}

void RUXCustomLoadingDialog::done(int result)
{
    endDialog(this, result);
}

void RUXCustomLoadingDialog::setVisible(bool visible)
{
    const QPointer<RUXCustomLoadingDialog> alive(this);
    QDialog::setVisible(visible);
    if (alive && visible)
        nudge(this);
}

void RUXCustomLoadingDialog::customEvent(QEvent *event)
{
    if (event->type() != RUXChangeSkinEvent::EventType)
        return;
    applyBackground();
    // An animation is drawn for its skin's background.
    if (d->iconLabel->movie())
        d->startAnimation();
}

void RUXCustomLoadingDialog::hideEvent(QHideEvent *event)
{
    RUXCustom::removePopupDialog(this);
    QDialog::hideEvent(event);
}

void RUXCustomLoadingDialog::showEvent(QShowEvent *event)
{
    RUXCustom::addPopupDialog(this);
    QDialog::showEvent(event);
}
