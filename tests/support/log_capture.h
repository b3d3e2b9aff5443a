#pragma once

#include "utils/logging.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kiosk::test {

// Collects the entries that pass the threshold while it exists, as the log file would get
// them. It does not change the threshold: set it with kiosk::setLogLevel.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        QString text; // the formatted entry, without the final line break
    };

    LogCapture() : m_output(std::make_shared<Output>()) { attachLogOutput(m_output); }
    ~LogCapture() { detachLogOutput(m_output); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const std::vector<Entry> &entries() const { return m_output->entries; }
    QStringList texts() const
    {
        QStringList list;
        for (const Entry &e : m_output->entries)
            list << e.text;
        return list;
    }
    // The message part of every entry (what follows "<logger> - " on its first line).
    QStringList messages() const
    {
        QStringList list;
        for (const Entry &e : m_output->entries) {
            const QString first = e.text.section(u'\n', 0, 0);
            const qsizetype at = first.indexOf(QStringLiteral(" - "));
            list << (at < 0 ? first : first.mid(at + 3));
        }
        return list;
    }
    bool contains(const QString &part) const
    {
        for (const Entry &e : m_output->entries)
            if (e.text.contains(part))
                return true;
        return false;
    }
    void clear() { m_output->entries.clear(); }

private:
    struct Output : LogOutput {
        std::vector<Entry> entries;
        void write(LogLevel level, const QString &entry) override { entries.push_back({level, entry}); }
    };
    std::shared_ptr<Output> m_output;
};

} // namespace kiosk::test
