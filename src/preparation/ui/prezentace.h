#pragma once

#include "library/series.h"
#include "library/skier_tables.h"
#include "library/ui/stored_options.h"
#include "platform/ui/fields.h"

namespace quendo {

class Grid;
class RacePanel;
class SearchField;
class SkierDetail;

/// Registration: takes skiers from the points lists into the selected series and enters them into its
/// races. Closing it brings the race entries up to date.
class Prezentace : public Form
{
    Q_OBJECT

public:
    Prezentace(Office &office, const Selection &selection, QWidget *parent = nullptr);

protected:
    void closing() override;

private:
    // prezentace_layout.cpp
    QWidget *searchPanel(const QString &raceCategory);
    QWidget *foundPanel();
    QWidget *registeredPanel();
    QCheckBox *option(const QString &key, const QString &caption);
    void addShortcuts();

    // What is shown
    void refresh();
    void showRegistered();
    void showHit();
    void standOnSkier(int kod);
    void setHits(std::vector<Vlb> hits);
    void setHitsVisible(bool visible);
    std::optional<Lyzari> currentSkier() const;

    // Edits
    void editShown(const QString &field, const Value &value);
    void editSkier(int row, const QString &field, const Value &value);
    void editHit(int row, const QString &field, const Value &value);
    bool acceptsCode(int kod);

    // Adding
    void search();
    void reportNoHit(int kod, const QString &text);
    void addCurrentHit();
    void registerHit(const Vlb &hit);
    void addUnlisted();
    void importStartList();

    // The registered
    void findRegistered();
    std::optional<int> nextWithName(const QString &text);
    void removeCurrent();
    void removeAll();
    void remove(std::optional<int> kod, const QString &announcement);
    void rewriteNames();
    void updateFromLists();
    void updateTopPoints();

    Office &m_office;
    Database &m_db;
    Souborzavodu m_series; ///< its `sz` is 0 when the form was opened without one
    StoredOptions m_options;

    std::vector<Lyzari> m_skiers;
    std::vector<Vlb> m_culyzfound; ///< the hits of the last search, with the user's edits
    bool m_showsHit = false;       ///< the detail panel is on the current hit, not on the current skier
    QString m_hlvzavode;           ///< the last name sought among the registered

    SearchField *m_code = nullptr;
    SearchField *m_name = nullptr;
    Button *m_search = nullptr;
    QCheckBox *m_autoAdd = nullptr;
    ChoiceField *m_unlistedCategory = nullptr;

    QLabel *m_foundHeading = nullptr;
    Grid *m_found = nullptr;
    QCheckBox *m_announceAdding = nullptr;

    QLabel *m_registeredHeading = nullptr;
    Grid *m_registered = nullptr;
    SearchField *m_sought = nullptr;
    QCheckBox *m_confirmRemoving = nullptr;
    QCheckBox *m_announceRemoving = nullptr;

    SkierDetail *m_detail = nullptr;
    RacePanel *m_races = nullptr;
};

} // namespace quendo
