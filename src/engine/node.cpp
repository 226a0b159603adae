/*
 * Writes a parse tree back as template source, for use in messages, and locates nodes in the
 * template text. write() switches on each NodeType, casts to the matching node struct and recurses
 * through helpers for identifier lists, pipelines and if/range/with branches. The output always
 * uses "{{" and "}}" as delimiters. Text, numbers and strings are printed exactly as they were
 * written.
 */
#include "engine/node.h"

#include "util/format.h"

namespace engine::detail {

namespace {

// Declared ahead because the helpers below and write() call each other recursively.
void write(std::string& out, const Node& n);

// Fields put a dot before every name, while variables put one only between names. For example,
// {"a","b"} as a field gives ".a.b", and {"$x","a"} as a variable gives "$x.a".
void writeIdents(std::string& out, const std::vector<std::string_view>& ident, bool leadingDot) {
    for (size_t i = 0; i < ident.size(); ++i) {
        if (leadingDot || i > 0) out.push_back('.');
        out += ident[i];
    }
}

// Declarations come first, then the assignment operator, then the commands joined by pipes, as in
// "$x := .a | f".
void writePipe(std::string& out, const PipeNode& p) {
    if (!p.decl.empty()) {
        for (size_t i = 0; i < p.decl.size(); ++i) {
            if (i > 0) out += ", ";
            write(out, *p.decl[i]);
        }
        out += p.isAssign ? " = " : " := ";
    }
    for (size_t i = 0; i < p.cmds.size(); ++i) {
        if (i > 0) out += " | ";
        write(out, *p.cmds[i]);
    }
}

// if, range and with share one layout. The else branch is printed only when elseList is set.
void writeBranch(std::string& out, std::string_view keyword, const BranchNode& b) {
    out += "{{";
    out += keyword;
    out.push_back(' ');
    writePipe(out, *b.pipe);
    out += "}}";
    write(out, *b.list);
    if (b.elseList) {
        out += "{{else}}";
        write(out, *b.elseList);
    }
    out += "{{end}}";
}

// Each static_cast relies on the node's type matching its struct. If, Range and With must be
// BranchNodes.
void write(std::string& out, const Node& n) {
    switch (n.type) {
        case NodeType::List:
            for (const auto& c : static_cast<const ListNode&>(n).nodes) write(out, *c);
            return;
        case NodeType::Text: out += static_cast<const TextNode&>(n).text; return;
        case NodeType::Action:
            out += "{{";
            writePipe(out, *static_cast<const ActionNode&>(n).pipe);
            out += "}}";
            return;
        case NodeType::If: writeBranch(out, "if", static_cast<const BranchNode&>(n)); return;
        case NodeType::Range: writeBranch(out, "range", static_cast<const BranchNode&>(n)); return;
        case NodeType::With: writeBranch(out, "with", static_cast<const BranchNode&>(n)); return;
        case NodeType::Template: {
            const auto& t = static_cast<const TemplateNode&>(n);
            out += "{{template ";
            out += util::Quote(t.name);
            if (t.pipe) {
                out.push_back(' ');
                writePipe(out, *t.pipe);
            }
            out += "}}";
            return;
        }
        case NodeType::Break: out += "{{break}}"; return;
        case NodeType::Continue: out += "{{continue}}"; return;
        case NodeType::Pipe: writePipe(out, static_cast<const PipeNode&>(n)); return;
        case NodeType::Command: {
            const auto& c = static_cast<const CommandNode&>(n);
            for (size_t i = 0; i < c.args.size(); ++i) {
                if (i > 0) out.push_back(' ');
                // A nested pipeline argument is put back in parentheses, giving "f (g .x | h)", so
                // it reads as one argument.
                if (c.args[i]->type == NodeType::Pipe) {
                    out.push_back('(');
                    write(out, *c.args[i]);
                    out.push_back(')');
                } else {
                    write(out, *c.args[i]);
                }
            }
            return;
        }
        case NodeType::Field: writeIdents(out, static_cast<const FieldNode&>(n).ident, true); return;
        case NodeType::Variable: writeIdents(out, static_cast<const VariableNode&>(n).ident, false); return;
        case NodeType::Chain: {
            const auto& c = static_cast<const ChainNode&>(n);
            // A chained pipeline is parenthesised the same way, as in "(f .x).A".
            if (c.node->type == NodeType::Pipe) {
                out.push_back('(');
                write(out, *c.node);
                out.push_back(')');
            } else {
                write(out, *c.node);
            }
            writeIdents(out, c.field, true);
            return;
        }
        case NodeType::Identifier: out += static_cast<const IdentifierNode&>(n).name; return;
        case NodeType::Dot: out.push_back('.'); return;
        case NodeType::Nil: out += "nil"; return;
        case NodeType::Bool: out += static_cast<const BoolNode&>(n).value ? "true" : "false"; return;
        case NodeType::Number: out += static_cast<const NumberNode&>(n).text; return;
        case NodeType::String: out += static_cast<const StringNode&>(n).quoted; return;
    }
}

}  // namespace

std::string nodeString(const Node& n) {
    std::string out;
    write(out, n);
    return out;
}

// Counts the newlines before n.pos. The column is the byte distance from the last line start. For
// example, in "ab\ncd", offset 4 gives "NAME:2:1".
std::string location(std::string_view name, std::string_view text, const Node& n) {
    std::string_view before = text.substr(0, n.pos);
    int64_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return util::format("%s:%d:%d", name, line, static_cast<int64_t>(n.pos - lineStart));
}

}  // namespace engine::detail
