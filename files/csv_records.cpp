// CSV records through libcsv, which handles the quoting; this file adds the line numbers.
#include "files/csv_records.h"

#include <algorithm>
#include <cstring>

#include <csv.h>

namespace {

// The state of one splitting, shared with libcsv's callbacks.
class RecordCollector {
public:
    RecordCollector(char lineBreak, const std::function<bool(const CsvRecord&)>& onRecord)
        : m_lineBreak(lineBreak), m_onRecord(onRecord) {}

    static void OnField(void* field, size_t length, void* self) {
        static_cast<RecordCollector*>(self)->AddField(static_cast<const char*>(field), length);
    }
    static void OnRecordEnd(int terminator, void* self) {
        static_cast<RecordCollector*>(self)->EndRecord(terminator);
    }

    bool Stopped() const { return m_stopped; }
    int RecordLine() const { return m_recordLine; }

private:
    void AddField(const char* field, size_t length) {
        if (m_stopped)
            return;
        m_ends.push_back(m_text.size() + length);
        m_text.append(field, length);
        // A quoted field may hold line ends: they belong to this record but move the next one.
        m_breaksInside += static_cast<int>(std::count(field, field + length, m_lineBreak));
    }

    void EndRecord(int terminator) {
        if (m_stopped)
            return;
        if (!m_ends.empty()) {
            m_record.fields.clear();
            std::size_t begin = 0;
            for (std::size_t end : m_ends) {
                m_record.fields.emplace_back(m_text.data() + begin, end - begin);
                begin = end;
            }
            m_record.line = m_recordLine;
            m_stopped = !m_onRecord(m_record);
            m_ends.clear();
            m_text.clear();
        }
        // With CRLF line ends the CR ends the record and the LF then ends an empty one, which
        // counts the line.
        m_recordLine += m_breaksInside + (terminator == m_lineBreak ? 1 : 0);
        m_breaksInside = 0;
    }

    const char m_lineBreak;
    const std::function<bool(const CsvRecord&)>& m_onRecord;
    std::string m_text;              // the fields of the record, one after the other
    std::vector<std::size_t> m_ends; // where each field ends in m_text
    CsvRecord m_record;
    int m_recordLine = 1;
    int m_breaksInside = 0;
    bool m_stopped = false;
};

// Bytes handed to the parser at a time, so that a stop is honoured soon.
constexpr std::size_t ChunkSize = 16 * 1024;

} // namespace

CsvSplitEnd SplitCsvRecords(std::string_view bytes, char separator,
                            const std::function<bool(const CsvRecord&)>& onRecord) {
    const char lineBreak =
        std::memchr(bytes.data(), '\n', bytes.size()) != nullptr || bytes.empty() ? '\n' : '\r';
    RecordCollector collector(lineBreak, onRecord);
    csv_parser parser;
    // Every unquoted line end ends a record, blank lines too, so that lines can be counted.
    // Quotes are read leniently, as spreadsheets do: a quote inside an unquoted field is kept.
    csv_init(&parser, CSV_REPALL_NL);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    for (std::size_t done = 0; done < bytes.size() && !collector.Stopped(); done += ChunkSize) {
        const std::size_t length = std::min(ChunkSize, bytes.size() - done);
        csv_parse(&parser, bytes.data() + done, length, RecordCollector::OnField,
                  RecordCollector::OnRecordEnd, &collector);
    }
    CsvSplitEnd end;
    // Strict at the end only, so that a quoted field still open there is an error.
    csv_set_opts(&parser, CSV_REPALL_NL | CSV_STRICT | CSV_STRICT_FINI);
    if (!collector.Stopped() && csv_fini(&parser, RecordCollector::OnField,
                                         RecordCollector::OnRecordEnd, &collector) != 0) {
        end.complete = false;
        end.openLine = collector.RecordLine();
    }
    csv_free(&parser);
    return end;
}

void AppendCsvField(std::string& out, std::string_view field) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const bool needsQuotes = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
    if (!needsQuotes) {
        out.append(field);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + csv_write(nullptr, 0, field.data(), field.size()));
    csv_write(out.data() + start, out.size() - start, field.data(), field.size());
}
