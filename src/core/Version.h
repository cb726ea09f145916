#pragma once

#include <QString>

/// The version text of a build whose date the compiler gives as, say, "Aug  9 2022".
QString versionText(const QString &buildDate);
