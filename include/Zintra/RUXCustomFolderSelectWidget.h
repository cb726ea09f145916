#pragma once

#include <Zintra/RUXCustomLineEdit.h>

class RUXCustomFolderSelectWidgetPrivate;

/// A read-only line edit, 32 pixels high, that shows a path chosen in a folder or file dialog.
///
/// Styled as a RUXCustomLineEdit with the selector "GrayWhite"; its button has the selector
/// "FolderSelect". Until cSetAutoSelectFolder() the button only emits cSigSearchClicked().
class ZINTRA_EXPORT RUXCustomFolderSelectWidget : public RUXCustomLineEdit
{
    Q_OBJECT

public:
    /// With a filter, such as "Images (*.png)", the user chooses a file; without one, a folder.
    explicit RUXCustomFolderSelectWidget(QWidget *parent = nullptr, QString filter = QString());
    ~RUXCustomFolderSelectWidget() override;

    /// Lets the button open the dialog, once for each call with true since the last with false.
    void cSetAutoSelectFolder(bool on);

private Q_SLOTS:
    ZINTRA_NO_EXPORT void OnBtnSelectFolder();

private:
    const std::unique_ptr<RUXCustomFolderSelectWidgetPrivate> d;
};
