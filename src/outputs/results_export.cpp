/*
 * Prepares the results of races for sending: checks that each race would get an XML file of its
 * own, brings the stored results up to date, and writes a mail message with the files attached.
 * The check belongs before any file is written, and `settleResults` before each race's export.
 */
#include "outputs/results_export.h"

#include "library/roll_up.h"
#include "platform/files.h"
#include "platform/mail.h"

#include <algorithm>

namespace quendo {

void requireOwnCodexes(Office &office, const std::vector<Zavody> &races)
{
    constexpr int uncut = -1;
    // Names that differ only in letter case count as the same file.
    const auto fileOf = [](const Zavody &race) { return xmlFileName(race).toCaseFolded(); };
    QStringList named;
    for (const Zavody &race : races) {
        // A race with nothing filled in gives the name that a missing codex leads to.
        const bool hasNone = fileOf(race) == fileOf({});
        // The count includes the race itself, hence more than 1.
        if (hasNone || std::ranges::count(races, fileOf(race), fileOf) > 1)
            named.append(GetZavSlovy(office, raceOf(race), uncut)
                         + (hasNone ? ": bez codexu" : ": codex " + race.codex));
    }
    // A single race passes even without a codex, as there is no other file to collide with.
    if (races.size() > 1 && !named.isEmpty()) {
        throw Refusal("Soubor XML se jmenuje podle codexu, a proto musí mít každý závod svůj vlastní. "
                      "Doplňte nebo opravte codex (pole „Číslo závodu“) těchto závodů:\n\n"
                      + named.join(u'\n'));
    }
}

std::optional<Failure> settleResults(const OutputJob &job)
{
    // The order matters: the penalty is computed from the rolled-up race, and the lists come last.
    // A failure in these two steps is thrown to the caller; only one from the lists is returned.
    rollUpRace(job.office.db(), job.race);
    storePenalty(job.office.db(), job.race); // a final list that cannot be created computes nothing
    try {
        return TiskV2(job.office, job.listRequest()).warning;
    } catch (const Failure &failure) {
        return failure;
    }
}

QString writeResultsMail(Office &office, int sz, const ResultsRecipient &recipient, const QStringList &files)
{
    constexpr int seriesInSubject = 50;
    // A recipient may leave a key out, as `resultsProcessor` does with `bcc`; that field of the
    // message is then empty.
    const auto mailbox = [&](const char *key) { return key ? office.settings().getpar(key) : QString(); };
    const QString path = outputPath(
        office.folder(), recipient.draftPrefix + (" - " + GetSZSlovyShort(office, sz)) + mailExtension);
    writeFile(path, mimeMessage(
                        {.to = mailbox(recipient.to),
                         .cc = mailbox(recipient.cc),
                         .bcc = mailbox(recipient.bcc),
                         .subject = "Výsledky lyžařských závodů: " + GetSZSlovy(office, sz, seriesInSubject),
                         .attachments = files}));
    return path;
}

} // namespace quendo
