/*
 * Runs one small modal dialog around fields that the caller has prepared. Both static functions
 * fill their fields, hand them to a ZadejCas and wait in exec(); they read the fields back after
 * OK, while the dialog still exists, and return nullopt otherwise.
 */
#include "timing/ui/zadej_cas.h"

#include "library/texts.h"
#include "platform/ui/fields.h"
#include "timing/ui/time_boxes.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace quendo {
namespace {

QString promptFor(TimeKind kind)
{
    switch (kind) {
    case TimeKind::Start:
        return "Zadejte startovní čas startovního čísla ";
    case TimeKind::Intermediate:
        return "Zadejte mezičas startovního čísla ";
    case TimeKind::Finish:
        // Leaves the switch for the return below, so that every path returns a text without a
        // default label.
        break;
    }
    return "Zadejte cílový čas startovního čísla ";
}

} // namespace

ZadejCas::ZadejCas(const QString &caption, LayoutPart boxes, QWidget *parent)
    : Form(caption, parent)
{
    auto *ok = new Button("OK", [this] { accept(); });
    setLayout(column({boxes, stretch, row({stretch, ok, backButton()})}));
    ok->setDefault(true);
    makeRoomForCaption(); // only the caption says whose time this is
}

std::optional<Time> ZadejCas::ask(QWidget *parent, TimeKind kind, TimeFormat format, int startnr,
                                  std::optional<Time> now)
{
    auto *boxes = new TimeBoxes(now ? TimeFormat::Hours : format, u',');
    // TimeBoxes gives back the exact time it was given while its boxes are untouched. Given 12.346
    // it would show 12.35 but return 12.346; rounded first, it returns the 12.35 that the user
    // confirmed.
    boxes->setTime(now.value_or(Time()).rounded(2)); // the clock's thousandths are not shown, so not given

    ZadejCas dialog(promptFor(kind) + rightAligned(startnr, 3), boxes, parent);
    return dialog.exec() == Accepted ? std::optional(boxes->total()) : std::nullopt;
}

std::optional<GateReport> ZadejCas::askGate(QWidget *parent, int startnr, const QString &rozhodci,
                                            const QString &pravidlo)
{
    FieldSet fields;
    auto *boxes = new QFormLayout;
    boxes->addRow("Branka :", fields.text("branka", Input::digits(3)));
    boxes->addRow("Rozhodčí", fields.text("rozhodci"));
    boxes->addRow("Pravidlo ", fields.text("pravidlo"));
    GateReport report{.rozhodci = rozhodci, .pravidlo = pravidlo};
    fields.show(report);

    ZadejCas dialog("Zadejte branku, ve které byl závodník " + rightAligned(startnr, 3) + " diskvalifikován ",
                    boxes, parent);
    if (dialog.exec() != Accepted)
        return std::nullopt;
    // Reads into the report that filled the fields, and not before OK, so going back hands out
    // nothing half-edited.
    fields.readInto(report);
    return report;
}

} // namespace quendo
