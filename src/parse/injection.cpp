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
        // Cut the fragment at every occurrence in one pass, each piece copied
        // once and sized to fit: a long line costs its length, not its square.
        std::unique_ptr<Quos> rest = std::move(q->next);
        std::string body = std::move(q->body);
        q->body.assign(body, 0, at);
        Quos* tail = q;
        while (at != std::string::npos) {
            size_t from = at + inject.size();
            at = body.find(inject, from);
            size_t end = at == std::string::npos ? body.size() : at;
            tail->next = std::make_unique<Quos>(std::string(inject), false);
            tail = tail->next.get();
            tail->next = std::make_unique<Quos>(body.substr(from, end - from), true);
            tail = tail->next.get();
        }
        tail->next = std::move(rest);
        q = tail->next.get();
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
