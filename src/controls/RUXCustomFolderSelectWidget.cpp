/*
 * A read-only line edit whose search button can open a dialog and put the chosen path into the
 * text. The filter given to the constructor decides the dialog: empty asks for a folder, anything
 * else for a file. The button opens it only after cSetAutoSelectFolder(true), since the
 * constructor makes no connection.
 */
#include <Zintra/RUXCustomFolderSelectWidget.h>

#include "controls/SelectBox.h"
#include "platform/NEBInterface.h"

#include <Zintra/RUXCustomFileDialogs.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QDir>
#include <QPointer>

class RUXCustomFolderSelectWidgetPrivate
{
public:
    /// Empty when a folder is to be chosen.
    QString filter;
};

RUXCustomFolderSelectWidget::RUXCustomFolderSelectWidget(QWidget *parent, QString filter)
    : RUXCustomLineEdit(parent, GrayWhite)
    , d(std::make_unique<RUXCustomFolderSelectWidgetPrivate>())
{
    d->filter = std::move(filter);
    cSetEnableSearchButton(true);
    getSearchButton()->cSetStyleSelector(QStringLiteral("FolderSelect"));
    setFixedHeight(kSelectBoxHeight);
    setReadOnly(true);
}

RUXCustomFolderSelectWidget::~RUXCustomFolderSelectWidget() = default;

void RUXCustomFolderSelectWidget::cSetAutoSelectFolder(bool on)
{
    constexpr auto clicked = &RUXCustomLineEdit::cSigSearchClicked;
    constexpr auto select = &RUXCustomFolderSelectWidget::OnBtnSelectFolder;
    if (on)
        connect(this, clicked, this, select);
    else
        disconnect(this, clicked, this, select);
}

void RUXCustomFolderSelectWidget::OnBtnSelectFolder()
{
    const QString start = text().isEmpty() ? QDir::home().absolutePath() : text();
    // The dialog runs its own event loop, in which this widget may be deleted; the pointer is then
    // null and setText() must not be called.
    const QPointer<RUXCustomFolderSelectWidget> alive(this);
    QString path;
    if (d->filter.isEmpty()) {
        path = RUXCustom::getExistingDirectory(this, tr("Open Directory"), start,
                                               QFileDialog::ShowDirsOnly
                                                   | QFileDialog::DontResolveSymlinks);
    } else {
        path = NEBInterface::getOpenFileName(nullptr, tr("Select File."), start, d->filter, nullptr,
                                             {});
    }
    // An empty path, which is how Qt's dialogs report a cancel, leaves the old text in place.
    if (alive && !path.isEmpty())
        setText(path);
}
