#pragma once

#include "outputs/output_job.h"
#include "results/xml_results.h"

// The XML results files of several races, and the mail that carries them.

namespace quendo {

/// The codex names a race's file. Of several races, those without one of their own give a Refusal.
void requireOwnCodexes(Office &office, const std::vector<Zavody> &races);

/// Rolls the race up, stores its places, points and penalty, and writes its final list and penalty list.
/// A list that cannot be written stops nothing: its Failure is returned.
std::optional<Failure> settleResults(const OutputJob &job);

/// Who gets the results of a series. The mailboxes are keys of settings.
struct ResultsRecipient
{
    const char *draftPrefix;
    NationText lnXmlNatTj;
    const char *to;
    const char *cc;
    const char *bcc = nullptr;
};

inline constexpr ResultsRecipient federation{"MAIL FIS", NationText::Nation, "MAILFIS", "MAILMAKER",
                                             "MAILCOPY"};
inline constexpr ResultsRecipient resultsProcessor{"MAIL ZPRAC", NationText::Club, "MAILMAKER", "MAILCOPY"};

/// Writes the unsent message into the working folder, and returns its path.
QString writeResultsMail(Office &office, int sz, const ResultsRecipient &recipient, const QStringList &files);

} // namespace quendo
