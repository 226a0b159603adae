// SQL field injection: the names of injection parameters (table or column
// names chosen by the caller) are cut out of the SQL lines, so that a
// template can emit the SQL as string literals joined with the values.
#include "parse/func_parts.h"
#include "parse/parse.h"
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
        const size_t line = q->line, base = q->at;
        while (at != std::string::npos) {
            size_t from = at + inject.size();
            tail->next = std::make_unique<Quos>(std::string(inject), false);
            tail = tail->next.get();
            tail->line = line;
            tail->at = base + at;
            at = body.find(inject, from);
            size_t end = at == std::string::npos ? body.size() : at;
            tail->next = std::make_unique<Quos>(body.substr(from, end - from), true);
            tail = tail->next.get();
            tail->line = line;
            tail->at = base + from;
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

std::vector<SqlPiece> injectSqlPieces(const std::vector<std::string>& payloadSql,
                                      const std::vector<model::NameType>& injectionParamList) {
    if (payloadSql.empty()) return {};
    // One fragment per line, trailing blanks removed.
    Quos head;
    Quos* last = nullptr;
    for (size_t i = 0; i < payloadSql.size(); ++i) {
        std::string body = payloadSql[i];
        while (!body.empty() && body.back() == ' ') body.pop_back();
        if (last == nullptr) {
            head.body = std::move(body);
            last = &head;
        } else {
            last->next = std::make_unique<Quos>(std::move(body), true);
            last = last->next.get();
        }
        last->line = i;
    }
    for (const model::NameType& p : injectionParamList) injectLL(&head, p.N);
    removeSpacesLL(&head);

    std::vector<SqlPiece> out;
    for (const Quos* q = &head; q != nullptr; q = q->next.get()) out.push_back({q->body, q->quotes, q->line, q->at});
    return out;
}

std::vector<std::string> injectSqlFields(const std::vector<std::string>& payloadSql,
                                         const std::vector<model::NameType>& injectionParamList, bool batchParamFlag) {
    std::vector<std::string> out;
    for (SqlPiece& p : injectSqlPieces(payloadSql, injectionParamList)) {
        if (p.literal)
            out.push_back("\"" + p.text + "\"");
        else
            out.push_back(batchParamFlag ? "_" + p.text : std::move(p.text));
    }
    return out;
}

std::vector<SqlPiece> SqlPieces(const model::Func& f) {
    if (!f.HasInjectionParamFlag) {
        std::vector<SqlPiece> out;
        for (size_t i = 0; i < f.PayloadSql.size(); ++i) out.push_back({f.PayloadSql[i], true, i, 0});
        return out;
    }
    if (f.BatchParamFlag) {
        // In a batch function the one name injected is the batch parameter.
        return injectSqlPieces(f.PayloadSql, {model::NameType{f.BatchParamName, "string", "", 0, 0, 0}});
    }
    return injectSqlPieces(f.PayloadSql, f.InjectionParamList());
}

}  // namespace parse
