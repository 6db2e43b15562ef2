#pragma once

#include "library/character_maps.h"
#include "library/event_log.h"
#include "library/settings.h"
#include "platform/database.h"

#include <QDir>

namespace quendo {

/// How automatic backups are made in this run of the program.
struct BackupOptions
{
    bool pnAutoZal = true;  ///< also periodically
    int pnAutoZalMin = 10;  ///< minutes between the periodic ones; 0 for never
    bool llAutoOff = false; ///< none at all
};

/// One working folder, open: all that the forms and the rules share.
class Office
{
public:
    /// Makes what the folder lacks. A folder that cannot be used is refused, with advice, and left alone.
    explicit Office(const QDir &folder);

    const QDir &folder() const { return m_folder; }
    Database &db() { return *m_db; }
    Settings &settings() { return m_settings; }
    const CharacterMaps &characters() const { return m_characters; }
    EventLog &log() { return m_log; }
    BackupOptions &backupOptions() { return m_backupOptions; }

private:
    QDir m_folder;
    std::unique_ptr<Database> m_db;
    Settings m_settings;
    CharacterMaps m_characters;
    EventLog m_log;
    BackupOptions m_backupOptions;
};

} // namespace quendo
