#include "about_box.h"

#include <QFrame>
#include <QPushButton>

#include "pixel_fonts.h"
#include "program_identity.h"

namespace corvantis {

AboutBox::AboutBox(QWidget* parent) : InformationDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About");
    // A dialog frame: title and close button only, no icon, no minimise or maximise, fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(267, 244);
    setFont(PixelFont("MS Sans Serif", 11));

    // Lowered outer and raised inner bevel, one pixel each: the etched frame of a Windows panel.
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(8, 8, 249, 193);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setFocusPolicy(Qt::NoFocus);

    AddLabel(panel, "ProductName", "Corvantis Character Creator", {8, 16, 149, 13}, false);
    AddLabel(panel, "Version", QStringLiteral(" Version %1").arg(QLatin1String(kProgramVersion)),
             {8, 40, 56, 13}, false);
    AddLabel(panel, "Copyright", "Corvantis Character Creator developers", {8, 80, 224, 13}, false);
    AddLabel(panel, "Comments",
             "Thanks to Mira Holt, Ansel Varga, Priya Dunmore and Tobias Quill for testing and "
             "ideas.",
             {8, 104, 225, 52}, true);
    // The project's home page, where the developers are reached (issues, discussions).
    AddLabel(panel, "Label1", "github.com/corvantis/character-creator", {8, 160, 121, 13}, false);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setGeometry(95, 212, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(kOkResult); });
}

}  // namespace corvantis
