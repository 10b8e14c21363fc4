/*
 * Makes a font sized in pixels, so its height does not follow the screen's DPI, and on the first
 * call registers fallback families for systems that lack Verdana or MS Sans Serif.
 */
#include "sheet_font.h"

#include <QStringList>

namespace corvantis {

QFont SheetFont(int pixelHeight, bool bold) {
    static const bool substituted = [] {
        const QStringList sansSerifs{"DejaVu Sans", "Liberation Sans", "Arial", "Noto Sans",
                                     "Sans Serif"};
        QFont::insertSubstitutions("Verdana", sansSerifs);
        QFont::insertSubstitutions("MS Sans Serif", sansSerifs);
        return true;
    }();
    (void)substituted;
    QFont font("Verdana");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace corvantis
