/*
 * Maps the font families the window designs name onto families this machine has, and builds fonts
 * on that mapping. Every public function first calls installProgramFonts. It registers one
 * substitution per design family, fixed-pitch ones to fixedPitchFamily and the rest to sansFamily,
 * and sets the application font's family. It does this once per process through a static
 * initializer. The chosen families are worked out once and kept in function-local statics, so
 * later calls always get the same ones.
 */
#include "ui/common/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace torvio {

namespace {

const QString kFixedFamily = QStringLiteral("DejaVu Sans Mono");
const QString kSansFamily = QStringLiteral("DejaVu Sans");

// The families the window designs name, and whether each is fixed pitch.
struct DesignFamily
{
    const char* family;
    bool fixedPitch;
};
// Lookups ignore case, so "Lucida Console" finds the last entry as well.
constexpr DesignFamily kDesignFamilies[] = {
    {"Tahoma", false},     {"MS Sans Serif", false}, {"Arial", false},
    {"Courier", true},     {"Courier New", true},    {"lucida console", true},
};

// A family that is not in the table counts as sans, so designFont gives it the sans-serif hint.
bool isFixedPitchDesign(const QString& family)
{
    for (const DesignFamily& d : kDesignFamilies)
        if (family.compare(QLatin1String(d.family), Qt::CaseInsensitive) == 0)
            return d.fixedPitch;
    return false;
}

QString sansFamily()
{
    // Falls back to the desktop's general font where the DejaVu family is not installed; the
    // choice is fixed at the first call.
    static const QString family = QFontDatabase::families().contains(kSansFamily)
                                      ? kSansFamily
                                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

} // namespace

QString fixedPitchFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        if (families.contains(kFixedFamily))
            return kFixedFamily;
        // Takes the first fixed-pitch family in the database's listing order. Only when none is
        // marked fixed pitch does it use the desktop's fixed font.
        for (const QString& f : families)
            if (QFontDatabase::isFixedPitch(f))
                return f;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

void installProgramFonts()
{
    // The static lambda runs only once, although every font function calls this; later calls do
    // nothing.
    static const bool installed = [] {
        // a design font the machine has still shows as itself
        for (const DesignFamily& d : kDesignFamilies)
            QFont::insertSubstitution(QLatin1String(d.family),
                                      d.fixedPitch ? fixedPitchFamily() : sansFamily());
        // the text of every window in the program's sans family, at the desktop's size
        QFont general = QGuiApplication::font();
        // Only the family changes; the size and other attributes of the desktop's application font
        // stay.
        general.setFamily(sansFamily());
        QGuiApplication::setFont(general);
        return true;
    }();
    Q_UNUSED(installed);
}

QFont fixedPitchFont(double pointSize)
{
    installProgramFonts();
    QFont font(fixedPitchFamily());
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    // the size the desktop gives its fixed-pitch text, unless one is asked for
    font.setPointSizeF(pointSize > 0 ? pointSize
                                     : QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF());
    return font;
}

QFont columnsFont(double pointSize)
{
    // Courier New is in the table as fixed pitch, so the font is declared fixed pitch and shows in
    // fixedPitchFamily through the substitution.
    return designFont(QStringLiteral("Courier New"), pointSize);
}

QFont designFont(const QString& family, double pointSize)
{
    installProgramFonts();
    QFont font(family);
    if (isFixedPitchDesign(family)) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    // A pointSize of 0 or below keeps whatever size the QFont constructor gave.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace torvio
