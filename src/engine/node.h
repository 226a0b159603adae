// The parse tree. Nodes keep views of the template text wherever the text
// can be used as it stands; each node owns its children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>


namespace engine::detail {

enum class NodeType : uint8_t {
    List,
    Text,
    Action,
    If,
    Range,
    With,
    Template,
    Break,
    Continue,
    Pipe,
    Command,
    Field,
    Variable,
    Chain,
    Identifier,
    Dot,
    Nil,
    Bool,
    Number,
    String,
};

struct Node {
    Node(NodeType t, uint32_t p) : type(t), pos(p) {}
    virtual ~Node() = default;
    NodeType type;
    uint32_t pos;  // byte offset in the template text, for messages
};

using NodePtr = std::unique_ptr<Node>;

struct ListNode : Node {
    explicit ListNode(uint32_t p) : Node(NodeType::List, p) {}
    std::vector<NodePtr> nodes;
};

struct TextNode : Node {
    TextNode(uint32_t p, std::string_view t) : Node(NodeType::Text, p), text(t) {}
    std::string_view text;
};

struct VariableNode : Node {
    VariableNode(uint32_t p) : Node(NodeType::Variable, p) {}
    std::vector<std::string_view> ident;  // "$x" then field names
};

struct CommandNode;

struct PipeNode : Node {
    explicit PipeNode(uint32_t p) : Node(NodeType::Pipe, p) {}
    bool isAssign = false;  // "=" rather than ":="
    std::vector<std::unique_ptr<VariableNode>> decl;
    std::vector<std::unique_ptr<CommandNode>> cmds;
};

struct ActionNode : Node {
    ActionNode(uint32_t p, std::unique_ptr<PipeNode> pp) : Node(NodeType::Action, p), pipe(std::move(pp)) {}
    std::unique_ptr<PipeNode> pipe;
};

// if, range and with.
struct BranchNode : Node {
    BranchNode(NodeType t, uint32_t p) : Node(t, p) {}
    std::unique_ptr<PipeNode> pipe;
    std::unique_ptr<ListNode> list;
    std::unique_ptr<ListNode> elseList;  // may be null
};

struct TemplateNode : Node {
    TemplateNode(uint32_t p, std::string n, std::unique_ptr<PipeNode> pp)
        : Node(NodeType::Template, p), name(std::move(n)), pipe(std::move(pp)) {}
    std::string name;
    std::unique_ptr<PipeNode> pipe;  // may be null
};

struct CommandNode : Node {
    explicit CommandNode(uint32_t p) : Node(NodeType::Command, p) {}
    std::vector<NodePtr> args;
};

struct FieldNode : Node {
    explicit FieldNode(uint32_t p) : Node(NodeType::Field, p) {}
    std::vector<std::string_view> ident;  // names without their dots
};

// A field chain on a term that is neither dot, a field nor a variable: (pipe).A.B
struct ChainNode : Node {
    ChainNode(uint32_t p, NodePtr n) : Node(NodeType::Chain, p), node(std::move(n)) {}
    NodePtr node;
    std::vector<std::string_view> field;
};

struct FunctionDef;

struct IdentifierNode : Node {
    IdentifierNode(uint32_t p, std::string_view n) : Node(NodeType::Identifier, p), name(n) {}
    std::string_view name;
    const FunctionDef* function = nullptr;  // a built-in or a function of the caller's
};

struct BoolNode : Node {
    BoolNode(uint32_t p, bool v) : Node(NodeType::Bool, p), value(v) {}
    bool value;
};

// A number constant, with every form its text can take.
struct NumberNode : Node {
    NumberNode(uint32_t p, std::string_view t) : Node(NodeType::Number, p), text(t) {}
    std::string_view text;
    bool isInt = false;
    bool isUint = false;
    bool isFloat = false;
    bool isChar = false;
    int64_t i = 0;
    uint64_t u = 0;
    double f = 0;
};

struct StringNode : Node {
    StringNode(uint32_t p, std::string_view q, std::string t)
        : Node(NodeType::String, p), quoted(q), text(std::move(t)) {}
    std::string_view quoted;  // as written
    std::string text;         // with escapes resolved
};

// A template of the set: its name and body.
struct Tree {
    std::string name;
    std::unique_ptr<ListNode> root;
};

// Node forms for messages, as the node would be written in a template.
std::string nodeString(const Node& n);

// "NAME:LINE:COLUMN" of a node in `text`; the column counts bytes from 0.
std::string location(std::string_view name, std::string_view text, const Node& n);

}  // namespace engine::detail
