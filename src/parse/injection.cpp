// SQL field injection: the names of injection parameters (table or column
// names chosen by the caller) are cut out of the SQL lines, so that a
// template can emit the SQL as string literals joined with the values.
#include "parse/func_parts.h"
#include "util/text.h"

namespace parse {

void injectLL(Quos* first, std::string_view inject) {
    if (inject.empty()) return;
    for (Quos* q = first; q != nullptr;) {
        size_t at = q->body.find(inject);
        if (at == std::string::npos) {
            q = q->next.get();
            continue;
        }
        auto after = std::make_unique<Quos>(q->body.substr(at + inject.size()), true);
        auto name = std::make_unique<Quos>(std::string(inject), false);
        q->body.resize(at);
        after->next = std::move(q->next);
        Quos* tail = after.get();
        name->next = std::move(after);
        q->next = std::move(name);
        q = tail;  // later occurrences in the same line
    }
}

void removeSpacesLL(Quos* first) {
    for (Quos* q = first; q != nullptr; q = q->next.get()) {
        if (q->next && util::TrimSpace(q->next->body).empty()) q->next = std::move(q->next->next);
    }
}

std::vector<std::string> injectSqlFields(const std::vector<std::string>& payloadSql,
                                         const std::vector<model::NameType>& injectionParamList, bool batchParamFlag) {
    if (payloadSql.empty()) return {};
    // One fragment per line, trailing blanks removed.
    Quos head;
    Quos* last = nullptr;
    for (const std::string& line : payloadSql) {
        std::string body = line;
        while (!body.empty() && body.back() == ' ') body.pop_back();
        if (last == nullptr) {
            head.body = std::move(body);
            last = &head;
        } else {
            last->next = std::make_unique<Quos>(std::move(body), true);
            last = last->next.get();
        }
    }
    for (const model::NameType& p : injectionParamList) injectLL(&head, p.N);
    removeSpacesLL(&head);

    std::vector<std::string> out;
    for (const Quos* q = &head; q != nullptr; q = q->next.get()) {
        if (q->quotes)
            out.push_back("\"" + q->body + "\"");
        else
            out.push_back(batchParamFlag ? "_" + q->body : q->body);
    }
    return out;
}

}  // namespace parse
