/*
 * Wraps the native directory and save dialogs of NEBInterface. Each call passes a flag that the
 * dialog may clear, and a cleared flag leads to a warning box after the dialog has returned. The
 * chosen path goes back to the caller even then. Save names are completed with a default suffix on
 * the way.
 */
#include <Zintra/RUXCustomFileDialogs.h>

#include "platform/NEBInterface.h"

#include <Zintra/RUXCustomMessageBox.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

void warnNotSupported(QWidget *parent)
{
    RUXCustomMessageBox::warning(
        parent, QCoreApplication::translate("RUXCustom", "This directory is not supported"),
        QCoreApplication::translate("RUXCustom", "Prompt"), RUXCustomMessageBox::ButtonOK,
        QString());
}

// Accepts a suffix with or without its dot: "txt" and ".txt" both give ".txt".
QString dotted(const QString &suffix)
{
    constexpr QLatin1Char kDot('.');
    return suffix.startsWith(kDot) ? suffix : kDot + suffix;
}

QString withSuffix(const QString &name, const QString &defaultSuffix, const QStringList &suffixes)
{
    // Compares with the dot included, so that a file named "mytxt" does not count as ending in
    // "txt".
    const auto endsName = [&](const QString &suffix) { return name.endsWith(dotted(suffix)); };
    // With default "txt" and suffixes {"md"}, "notes" becomes "notes.txt" while "notes.md" stays.
    // An empty name stays empty and does not turn into a bare ".txt".
    if (name.isEmpty() || defaultSuffix.isEmpty() || endsName(defaultSuffix)
        || std::any_of(suffixes.begin(), suffixes.end(), endsName)) {
        return name;
    }
    return name + dotted(defaultSuffix);
}

} // namespace

QString RUXCustom::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                        QFileDialog::Options options)
{
    // Starts as true, so the warning shows only if the call clears it.
    bool supported = true;
    QString folder = NEBInterface::getExistingDirectory(parent, caption, dir, &supported, options);
    if (!supported)
        warnNotSupported(parent);
    return folder;
}

QString RUXCustom::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, const QString &extra,
                                   const QString &defaultSuffix, const QStringList &suffixes,
                                   QString *selectedFilter, QFileDialog::Options options)
{
    bool supported = true;
    const QString chosen = NEBInterface::getSaveFileName(parent, caption, dir, filter, extra,
                                                         &supported, selectedFilter, options);
    // First, because the suffixes may belong to a widget that goes while the warning shows.
    QString name = withSuffix(chosen, defaultSuffix, suffixes);
    if (!supported)
        warnNotSupported(parent);
    return name;
}
