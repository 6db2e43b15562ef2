#pragma once

#include "platform/ui/form.h"
#include "timing/gate_report.h"
#include "timing/time_format.h"

#include <optional>

namespace quendo {

enum class TimeKind { Start, Intermediate, Finish };

/// Asks for one time, or for the gate of a disqualification. It touches no table.
class ZadejCas : public Form
{
    Q_OBJECT

public:
    /// Nothing when the user goes back; 0 is a time. With `now`, a time of day, the boxes open filled
    /// with it and all of them show, whatever the format.
    static std::optional<Time> ask(QWidget *parent, TimeKind kind, TimeFormat format, int startnr,
                                   std::optional<Time> now = {});

    /// The judge and the rule open as given, the gate at 0.
    static std::optional<GateReport> askGate(QWidget *parent, int startnr, const QString &rozhodci,
                                             const QString &pravidlo);

private:
    ZadejCas(const QString &caption, LayoutPart boxes, QWidget *parent);
};

} // namespace quendo
