/*
 * Builds the version text from the version number and the build date, which it turns into digits
 * in the order year, month, day.
 */
#include "core/Version.h"

#include <Zintra/RUXCustom.h>

QString versionText(const QString &buildDate)
{
    const QString version = QStringLiteral("V" ZINTRA_VERSION);
    // A day of one digit has a blank in front, which gives a fourth, empty field.
    const QStringList fields = buildDate.split(QLatin1Char(' '));
    if (fields.size() != 3 && fields.size() != 4)
        return version;

    const QStringList months =
        QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(QLatin1Char(' '));
    const auto twoDigits = [](const QString &number) {
        return number.rightJustified(2, QLatin1Char('0'));
    };
    // "Aug  9 2022" ends as "_20220809". An unknown month gives 0 here and is then written as it
    // stands; the day is second to last in both layouts.
    const int month = months.indexOf(fields.first()) + 1;
    return version + QLatin1Char('_') + fields.last()
           + (month > 0 ? twoDigits(QString::number(month)) : fields.first())
           + twoDigits(fields[fields.size() - 2]);
}

QString RUXCustom::version()
{
    return versionText(QLatin1String(__DATE__));
}
