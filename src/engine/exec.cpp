/*
 * Executes a parsed tree by walking its nodes recursively, appending text to a string and, when an
 * Output sink is given, handing that string on in pieces. The statement walk (walk*) returns a
 * Flow so that {{break}} and {{continue}} travel up to the enclosing range. The expression
 * evaluation (eval*) returns Values. Variables live on one stack, `vars_`, where a scope remembers
 * the stack size and resizes back to it on exit; varBase_ hides the caller's variables during a
 * template call. Runaway recursion is bounded by nesting_, depth_ and a stack budget, and both
 * entry points run a State on the engine's thread.
 */
#include "engine/exec.h"

#include <charconv>
#include <span>
#include <vector>

#include "engine/builtins.h"
#include "engine/stack.h"
#include "util/format.h"

namespace engine::detail {

namespace {

using util::Error;
using util::Kind;
using util::Result;
using util::Status;
using util::Value;

// How a walk over a list ends: normally, or at a {{break}} or {{continue}}
// that the enclosing range must handle.
enum class Flow { Normal, Break, Continue };

using Args = std::span<const NodePtr>;

// One entry of the variable stack; lookups scan from the top, so a later entry of the same name
// shadows an earlier one.
struct Var {
    std::string_view name;
    Value value;
};

// Parameter kinds spelled as Go's error messages name them; Interface falls through to "interface
// {}".
std::string_view kindName(ArgKind k) {
    switch (k) {
        case ArgKind::Text: return "string";
        case ArgKind::Int: return "int";
        case ArgKind::Bool: return "bool";
        case ArgKind::Value: return "reflect.Value";
        case ArgKind::Interface: break;
    }
    return "interface {}";
}

// Detects hexadecimal integer text such as "0x1e", whose 'e' is a digit rather than an exponent,
// so idealConstant keeps it an integer; a 'p' marks a hex float and is excluded.
bool isHexInt(std::string_view s) {
    return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && s.find_first_of("pP") == std::string_view::npos;
}

class State {
public:
    // With no sink, the whole output stays in `out`.
    State(const Set& set, std::string& out, Output* sink = nullptr) : set_(set), out_(out), sink_(sink) {}

    // The data is bound to "$" as the first variable, visible at varBase_ 0; a Flow left over at
    // the top level is ignored and only an error is reported.
    Status run(const Tree& tree, const Value& data) {
        tree_ = &tree;
        vars_.push_back({"$", data});
        auto r = walkList(data, *tree.root);
        if (!r) return r.error();
        return std::nullopt;
    }

private:
    // Before any node has been visited, the message names only the template; afterwards it adds
    // the node's location and text, and a Location pointing at its position.
    Error errorf(const std::string& message) const {
        if (node_ == nullptr) return Error{util::format("template: %s: %s", tree_->name, message)};
        return Error{util::format("template: %s: executing %q at <%s>: %s", location(set_, *node_), tree_->name,
                                  nodeString(*node_), message),
                     util::Location{util::TextKind::Template, node_->pos, "the template failed here"}};
    }
    // Records the node being evaluated, so that errors name the innermost node reached.
    void at(const Node& n) { node_ = &n; }

    // ---- Statements ----

    Result<Flow> walkList(const Value& dot, const ListNode& list) {
        for (const auto& n : list.nodes) {
            auto r = walk(dot, *n);
            // An error, {{break}} or {{continue}} ends the list at once and is passed up to the
            // enclosing range.
            if (!r || *r != Flow::Normal) return r;
        }
        return Flow::Normal;
    }

    Result<Flow> walk(const Value& dot, const Node& n) {
        switch (n.type) {
            case NodeType::Text:
                out_ += static_cast<const TextNode&>(n).text;
                passOn();
                return Flow::Normal;
            case NodeType::Action: return walkAction(dot, static_cast<const ActionNode&>(n));
            case NodeType::If:
            case NodeType::With: return walkIfOrWith(dot, static_cast<const BranchNode&>(n));
            case NodeType::Range: return walkRange(dot, static_cast<const BranchNode&>(n));
            case NodeType::Template: return walkTemplate(dot, static_cast<const TemplateNode&>(n));
            case NodeType::List: return walkList(dot, static_cast<const ListNode&>(n));
            case NodeType::Break: return Flow::Break;
            case NodeType::Continue: return Flow::Continue;
            default: break;
        }
        return unknownNode(n);
    }

    // The rare failures of the statement walk are built out of line, which
    // keeps the frames of the recursion small.
    [[gnu::cold, gnu::noinline]] Error unknownNode(const Node& n) {
        at(n);
        return errorf("unknown node: " + nodeString(n));
    }
    [[gnu::cold, gnu::noinline]] Error templateNotDefined(const TemplateNode& t) {
        return errorf(util::format("template %q not defined", t.name));
    }
    [[gnu::cold, gnu::noinline]] Error tooDeepError(bool nesting) {
        if (nesting) return errorf("template nested too deeply");
        return errorf(util::format("exceeded maximum template depth (%d)", static_cast<int64_t>(set_.options.maxDepth)));
    }
    // Either the counted nesting passing kMaxExecNesting or the stack budget running out ends the
    // run.
    bool tooDeep() const { return nesting_ > kMaxExecNesting || budget_.exceeded(); }

    [[gnu::noinline]] Result<Flow> walkAction(const Value& dot, const ActionNode& a) {
        at(a);
        auto v = evalPipeline(dot, a.pipe.get());
        if (!v) return v.error();
        // An action that declares or assigns variables prints nothing: {{$x := 1}} only sets $x.
        if (a.pipe->decl.empty()) {
            print(*v);
            passOn();
        }
        return Flow::Normal;
    }

    // With a sink, the text made so far goes on once a piece is full.
    void passOn() {
        // A piece is passed on once it reaches kPieceSize, so it can overrun: with 60 KiB held, a
        // 10 KiB text node makes a 70 KiB piece.
        if (sink_ != nullptr && out_.size() >= Output::kPieceSize) {
            sink_->write(out_);
            out_.clear();
        }
    }

    void print(const Value& v) {
        switch (v.kind()) {
            case Kind::Invalid:
            // No value and a nil interface print the same way.
            case Kind::Nil: out_ += "<no value>"; return;
            case Kind::String: out_ += v.asString(); return;
            case Kind::Bool: out_ += v.asBool() ? "true" : "false"; return;
            case Kind::Int: {
                // 24 bytes hold the longest int64 text, "-9223372036854775808" (20 characters).
                char buf[24];
                auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.asInt());
                out_.append(buf, end);
                return;
            }
            default: out_ += util::Sprint({v}); return;
        }
    }

    [[gnu::noinline]] Result<Flow> walkIfOrWith(const Value& dot, const BranchNode& b) {
        Level level(nesting_);
        if (tooDeep()) return tooDeepError(true);
        // Variables declared in the condition, as in {{if $x := .A}}, stay visible in both
        // branches and are dropped at the end.
        size_t mark = vars_.size();
        auto v = evalPipeline(dot, b.pipe.get());
        if (!v) return v.error();
        Result<Flow> flow = Flow::Normal;
        if (isTrue(*v)) {
            // with rebinds dot to the condition's value; if keeps the outer dot.
            flow = walkList(b.type == NodeType::With ? *v : dot, *b.list);
        } else if (b.elseList) {
            flow = walkList(dot, *b.elseList);
        }
        vars_.resize(mark);
        return flow;
    }

    [[gnu::noinline]] Result<Flow> walkRange(const Value& dot, const BranchNode& r) {
        at(r);
        Level level(nesting_);
        if (tooDeep()) return tooDeepError(true);
        size_t mark = vars_.size();
        auto pv = evalPipeline(dot, r.pipe.get());
        if (!pv) return pv.error();
        const Value val = *pv;
        const PipeNode& pipe = *r.pipe;
        // evalPipeline has just pushed the declared variables, so with {{range $i, $e := ...}} $e
        // sits at iterMark-1 and $i at iterMark-2; with one variable, that variable gets the
        // element.
        size_t iterMark = vars_.size();
        bool ran = false;
        bool stop = false;
        // Sets the range's variables, runs the body once, and drops the
        // variables the body declared; a {{break}} sets `stop`.
        auto iteration = [&](const Value& index, const Value& elem) -> Status {
            ran = true;
            if (!pipe.decl.empty()) {
                if (pipe.isAssign) {
                    // In the assigning form {{range $a, $b = ...}}, existing variables are
                    // overwritten, and the first one takes the index when there are two.
                    if (auto e = setVar(pipe.decl[0]->ident[0], pipe.decl.size() > 1 ? index : elem)) return e;
                } else {
                    vars_[iterMark - 1].value = elem;
                }
            }
            if (pipe.decl.size() > 1) {
                if (pipe.isAssign) {
                    if (auto e = setVar(pipe.decl[1]->ident[0], elem)) return e;
                } else {
                    vars_[iterMark - 2].value = index;
                }
            }
            // Dot is the element inside the body; resizing to iterMark keeps the range variables
            // for the next pass and drops those the body declared.
            auto flow = walkList(elem, *r.list);
            vars_.resize(iterMark);
            if (!flow) return flow.error();
            // A {{continue}} counts as a normal end of the pass, so the loop goes on to the next
            // element.
            stop = *flow == Flow::Break;
            return std::nullopt;
        };
        switch (val.kind()) {
            case Kind::List: {
                const auto& list = val.asComposite();
                for (size_t i = 0, n = list.size(); i < n && !stop; ++i)
                    if (auto e = iteration(Value::integer(static_cast<int64_t>(i)), list.at(i))) return *e;
                break;
            }
            case Kind::Bytes: {
                // Each byte is handed over as a byte value with an int index.
                std::string_view b = val.asString();
                for (size_t i = 0; i < b.size() && !stop; ++i)
                    if (auto e = iteration(Value::integer(static_cast<int64_t>(i)),
                                           Value::byte(static_cast<uint8_t>(b[i]))))
                        return *e;
                break;
            }
            case Kind::Map: {
                // In ascending key order.
                const auto& map = val.asComposite();
                for (std::string_view key : map.keys()) {
                    if (stop) break;
                    auto elem = map.get(key);
                    if (auto e = iteration(Value::view(key), elem ? *elem : Value())) return *e;
                }
                break;
            }
            // {{range 3}} yields 0, 1 and 2, each as both index and element; zero or a negative
            // count runs nothing, so the else branch runs.
            case Kind::Int:
            case Kind::Uint: {
                // Counting from 0 up to the number, as Go does since 1.22.
                if (pipe.decl.size() > 1)
                    return errorf(util::format("can't use %v to iterate over more than one variable", val));
                if (val.kind() == Kind::Int) {
                    for (int64_t i = 0; i < val.asInt() && !stop; ++i)
                        if (auto e = iteration(Value::integer(i), Value::integer(i))) return *e;
                } else {
                    for (uint64_t i = 0; i < val.asUint() && !stop; ++i)
                        if (auto e = iteration(Value::unsignedInteger(i), Value::unsignedInteger(i))) return *e;
                }
                break;
            }
            case Kind::Invalid:
            case Kind::Nil: break;  // nothing to range over: the else branch runs
            // Strings, bools, floats and the remaining kinds cannot be ranged over.
            default: return errorf(util::format("range can't iterate over %v", val));
        }
        Result<Flow> flow = Flow::Normal;
        // The else branch runs only when no pass ran, whatever the reason: an empty list or map, a
        // zero count, or no value.
        if (!ran && r.elseList) flow = walkList(dot, *r.elseList);
        vars_.resize(mark);
        // The else branch belongs to the enclosing loop: a {{continue}} there
        // goes on with that loop. A {{break}} there ends only this range, as
        // in Go 1.19's text/template.
        if (!flow || *flow == Flow::Continue) return flow;
        return Flow::Normal;
    }

    // With maxDepth 10000, a call made at depth_ 9999 still runs, so 10000 nested invocations
    // succeed and the next one fails.
    [[gnu::noinline]] Result<Flow> walkTemplate(const Value& dot, const TemplateNode& t) {
        at(t);
        auto it = set_.trees.find(t.name);
        if (it == set_.trees.end()) return templateNotDefined(t);
        if (depth_ >= set_.options.maxDepth) return tooDeepError(false);
        Level level(nesting_);
        if (tooDeep()) return tooDeepError(true);
        // Variables declared in the invocation's pipeline belong to the caller.
        auto v = evalPipeline(dot, t.pipe.get());
        if (!v) return v.error();
        const Tree* savedTree = std::exchange(tree_, it->second.get());
        // The callee sees only its own variables: setting varBase_ to the current stack top hides
        // the caller's, and the new "$" is bound to the argument.
        size_t savedBase = std::exchange(varBase_, vars_.size());
        vars_.push_back({"$", *v});
        ++depth_;
        // Dot in the callee is the pipeline's value, or no value when the invocation has no
        // pipeline.
        auto flow = walkList(*v, *tree_->root);
        --depth_;
        if (!flow) return flow;
        vars_.resize(varBase_);
        varBase_ = savedBase;
        tree_ = savedTree;
        // A break or continue reaching the end of the called template does not carry over into the
        // caller's range.
        return Flow::Normal;
    }

    // ---- Variables ----

    Result<Value> varValue(std::string_view name) {
        // Scans from the top down to varBase_, so the innermost declaration wins and callers'
        // variables are never found.
        for (size_t i = vars_.size(); i-- > varBase_;)
            if (vars_[i].name == name) return vars_[i].value;
        return errorf(util::format("undefined variable: %s", name));
    }

    // Assignment needs an existing variable, and it changes the innermost one of that name.
    Status setVar(std::string_view name, const Value& value) {
        for (size_t i = vars_.size(); i-- > varBase_;) {
            if (vars_[i].name == name) {
                vars_[i].value = value;
                return std::nullopt;
            }
        }
        return errorf(util::format("undefined variable: %s", name));
    }

    // ---- Expressions ----

    [[gnu::noinline]] Result<Value> evalPipeline(const Value& dot, const PipeNode* pipe) {
        // No pipeline means no value, as for {{template "x"}}.
        if (pipe == nullptr) return Value();
        at(*pipe);
        Level level(nesting_);
        if (tooDeep()) return tooDeepError(true);
        Value value;
        bool piped = false;
        for (const auto& cmd : pipe->cmds) {
            // Every command after the first receives the previous result as its last argument:
            // {{.X | printf "%s"}} calls printf with "%s" and then the value of .X.
            auto r = evalCommand(dot, *cmd, piped ? &value : nullptr);
            if (!r) return r;
            value = std::move(*r);
            // A nil interface value is no value once it leaves a command.
            if (value.kind() == Kind::Nil) value = Value();
            piped = true;
        }
        // Each declared variable receives the same final value; for a range, these entries are
        // overwritten on every pass.
        for (const auto& var : pipe->decl) {
            if (pipe->isAssign) {
                if (auto e = setVar(var->ident[0], value)) return *e;
            } else {
                vars_.push_back({var->ident[0], value});
            }
        }
        return value;
    }

    // args[0] is the command's head, so any further entry, or a piped value, is an argument that a
    // non-function cannot take.
    Status notAFunction(Args args, const Value* final) {
        if (args.size() > 1 || final != nullptr)
            return errorf(util::format("can't give argument to non-function %s", nodeString(*args[0])));
        return std::nullopt;
    }

    Result<Value> evalCommand(const Value& dot, const CommandNode& cmd, const Value* final) {
        const Node& first = *cmd.args[0];
        Args args(cmd.args);
        switch (first.type) {
            case NodeType::Field: return evalFieldNode(dot, static_cast<const FieldNode&>(first), args, final);
            case NodeType::Chain: return evalChainNode(dot, static_cast<const ChainNode&>(first), args, final);
            case NodeType::Identifier:
                return evalFunction(dot, static_cast<const IdentifierNode&>(first), cmd, args, final);
            case NodeType::Pipe:
                if (auto e = notAFunction(args, final)) return *e;
                // A parenthesised pipeline at the head of a command.
                return evalPipeline(dot, static_cast<const PipeNode*>(&first));
            case NodeType::Variable: return evalVariableNode(dot, static_cast<const VariableNode&>(first), args, final);
            default: break;
        }
        at(first);
        if (auto e = notAFunction(args, final)) return *e;
        switch (first.type) {
            case NodeType::Bool: return Value::boolean(static_cast<const BoolNode&>(first).value);
            case NodeType::Dot: return dot;
            case NodeType::Nil: return errorf("nil is not a command");
            case NodeType::Number: return idealConstant(static_cast<const NumberNode&>(first));
            case NodeType::String: return Value::view(static_cast<const StringNode&>(first).text);
            default: return errorf(util::format("can't evaluate command %q", nodeString(first)));
        }
    }

    // A number constant as the value it stands for when nothing asks for a type.
    Result<Value> idealConstant(const NumberNode& n) {
        at(n);
        if (n.isFloat && !n.isChar && !isHexInt(n.text) && n.text.find_first_of(".eEpP") != std::string_view::npos)
            return Value::floating(n.f);
        if (n.isInt) return Value::integer(n.i);
        // Text that fits only an unsigned 64-bit value, such as 18446744073709551615, is rejected
        // rather than wrapped.
        if (n.isUint) return errorf(util::format("%s overflows int", n.text));
        return errorf(util::format("illegal number syntax: %q", n.text));
    }

    Result<Value> evalFieldNode(const Value& dot, const FieldNode& f, Args args, const Value* final) {
        at(f);
        return evalFieldChain(dot, dot, f, f.ident, args, final);
    }

    Result<Value> evalChainNode(const Value& dot, const ChainNode& c, Args args, const Value* final) {
        at(c);
        if (c.node->type == NodeType::Nil) return errorf(util::format("indirection through explicit nil in %s", nodeString(c)));
        // The receiver is taken unchecked, with no kind required, before the field steps are
        // applied.
        auto receiver = evalArg(dot, ArgKind::Value, *c.node);
        if (!receiver) return receiver;
        return evalFieldChain(dot, *receiver, c, c.field, args, final);
    }

    Result<Value> evalVariableNode(const Value& dot, const VariableNode& v, Args args, const Value* final) {
        at(v);
        auto value = varValue(v.ident[0]);
        if (!value) return value;
        // A bare $x takes no arguments; $x.A.B applies field steps starting after the name.
        if (v.ident.size() == 1) {
            if (auto e = notAFunction(args, final)) return *e;
            return value;
        }
        return evalFieldChain(dot, *value, v, std::span(v.ident).subspan(1), args, final);
    }

    Result<Value> evalFieldChain(const Value& dot, const Value& receiver, const Node& node,
                                 std::span<const std::string_view> ident, Args args, const Value* final) {
        Value r = receiver;
        // Intermediate steps get no arguments; only the last step receives the command's arguments
        // and piped value.
        for (size_t i = 0; i + 1 < ident.size(); ++i) {
            auto next = evalField(ident[i], {}, nullptr, r);
            if (!next) return next;
            r = std::move(*next);
        }
        return evalField(ident.back(), args, final, r);
    }

    // The step .name on `receiver`: a record's field or method, or a map's entry.
    Result<Value> evalField(std::string_view name, Args args, const Value* final, const Value& receiver) {
        // Stepping through no value, as after a missing key, yields no value again unless
        // missingkey=error; stepping through nil always fails.
        switch (receiver.kind()) {
            case Kind::Invalid:
                if (set_.options.missingKey == MissingKey::Error)
                    return errorf(util::format("nil data; no entry for key %q", name));
                return Value();
            case Kind::Nil: return errorf(util::format("nil pointer evaluating interface {}.%s", name));
            default: break;
        }
        bool hasArgs = args.size() > 1 || final != nullptr;
        if (receiver.kind() == Kind::Record) {
            const auto& c = receiver.asComposite();
            auto v = c.field(name);
            if (!v) return errorf(util::format("can't evaluate field %s in type %s", name, c.typeName()));
            // A record's members take no arguments: a plain field gives the "cannot be invoked"
            // error, and any other member gives a count error. {{.M 1 2}} reports got 2, and a
            // piped value adds 1.
            if (hasArgs) {
                for (auto f : c.fieldNames())
                    if (f == name) return errorf(util::format("%s has arguments but cannot be invoked as function", name));
                int64_t got = static_cast<int64_t>(args.size() > 0 ? args.size() - 1 : 0) + (final ? 1 : 0);
                return errorf(util::format("wrong number of args for %s: want 0 got %d", name, got));
            }
            return *v;
        }
        if (receiver.kind() == Kind::Map) {
            const auto& c = receiver.asComposite();
            if (hasArgs) return errorf(util::format("%s is not a method but has arguments", name));
            if (auto v = c.get(name)) return *v;
            // What a missing key yields is decided here by the missingkey option; Zero takes the
            // map's own zero element.
            switch (set_.options.missingKey) {
                case MissingKey::Default: return Value();
                case MissingKey::Zero: return c.zero();
                case MissingKey::Error: return errorf(util::format("map has no entry for key %q", name));
            }
        }
        return errorf(util::format("can't evaluate field %s in type %s", name, typeName(receiver)));
    }

    Result<Value> evalFunction(const Value& dot, const IdentifierNode& id, const Node& cmd, Args args,
                               const Value* final) {
        at(id);
        // When called from evalArg, args is empty and so is given.
        Args given = args.empty() ? args : args.subspan(1);  // the name is not an argument
        const FunctionDef& fn = *id.function;
        const auto& params = fn.signature.params;
        const bool variadic = fn.signature.variadic;
        size_t n = params.size();
        size_t numIn = given.size() + (final ? 1 : 0);
        size_t numFixed = given.size();
        if (variadic) {
            // A variadic function needs its n-1 fixed parameters: with params {Text, Any}, a call
            // with no arguments fails with "want at least 1".
            numFixed = n - 1;
            if (numIn < numFixed)
                return errorf(util::format("wrong number of args for %s: want at least %d got %d", id.name,
                                           static_cast<int64_t>(n - 1), static_cast<int64_t>(given.size())));
        } else if (numIn != n) {
            return errorf(util::format("wrong number of args for %s: want %d got %d", id.name,
                                       static_cast<int64_t>(n), static_cast<int64_t>(numIn)));
        }
        // and/or evaluate their operands unchecked, one at a time: {{and 1 0 .X}} returns 0
        // without evaluating .X, and if none decides, the last operand (the piped value, if any)
        // is returned.
        if (fn.shortCircuit != ShortCircuit::None) {
            // Stops at the first operand that decides, and yields it.
            bool isOr = fn.shortCircuit == ShortCircuit::Or;
            Value v;
            for (const auto& a : given) {
                auto r = evalArg(dot, ArgKind::Value, *a);
                if (!r) return r;
                v = std::move(*r);
                if (isTrue(v) == isOr) return v;
            }
            if (final) v = *final;
            return v;
        }
        std::vector<Value> argv;
        argv.reserve(numIn);
        for (size_t i = 0; i < given.size(); ++i) {
            // Arguments beyond the fixed ones take the kind of the last, variadic parameter.
            auto r = evalArg(dot, params[i < numFixed ? i : n - 1], *given[i]);
            if (!r) return r;
            argv.push_back(std::move(*r));
        }
        if (final) {
            ArgKind k = params[n - 1];
            // A piped value fills the next unfilled slot: with variadic params {Int, Text, Any},
            // one given argument plus a piped value checks that value as Text (params[1]).
            if (variadic && numIn - 1 < numFixed) k = params[numIn - 1];
            auto r = validateType(*final, k);
            if (!r) return r;
            argv.push_back(std::move(*r));
        }
        auto r = fn.call(argv);
        if (!r) {
            // The error points at the whole command and wraps the function's own message.
            at(cmd);
            return errorf(util::format("error calling %s: %s", id.name, r.error().message));
        }
        return r;
    }

    // Value passes anything, Interface turns no value into Nil, and the typed kinds need exactly
    // that kind, with no conversion between kinds.
    Result<Value> validateType(const Value& v, ArgKind k) {
        switch (k) {
            case ArgKind::Value: return v;
            case ArgKind::Interface: return v.valid() ? v : Value::nil();
            default: break;
        }
        if (!v.valid()) return errorf(util::format("invalid value; expected %s", kindName(k)));
        Kind want = k == ArgKind::Text ? Kind::String : k == ArgKind::Int ? Kind::Int : Kind::Bool;
        if (v.kind() == want) return v;
        return errorf(util::format("wrong type for value; expected %s; got %s", kindName(k), typeName(v)));
    }

    Result<Value> evalArg(const Value& dot, ArgKind k, const Node& n) {
        at(n);
        // Computed arguments are evaluated first and then checked against the parameter kind.
        auto checked = [&](Result<Value> r) -> Result<Value> {
            if (!r) return r;
            return validateType(*r, k);
        };
        switch (n.type) {
            case NodeType::Dot: return validateType(dot, k);
            case NodeType::Nil:
                // A literal nil is accepted only by the untyped parameter kinds.
                if (k == ArgKind::Value) return Value();
                if (k == ArgKind::Interface) return Value::nil();
                return errorf(util::format("cannot assign nil to %s", kindName(k)));
            case NodeType::Field: return checked(evalFieldNode(dot, static_cast<const FieldNode&>(n), {}, nullptr));
            case NodeType::Variable:
                return checked(evalVariableNode(dot, static_cast<const VariableNode&>(n), {}, nullptr));
            case NodeType::Pipe: return checked(evalPipeline(dot, static_cast<const PipeNode*>(&n)));
            case NodeType::Identifier: {
                const auto& id = static_cast<const IdentifierNode&>(n);
                return checked(evalFunction(dot, id, id, {}, nullptr));
            }
            case NodeType::Chain: return checked(evalChainNode(dot, static_cast<const ChainNode&>(n), {}, nullptr));
            default: break;
        }
        // Literals are typed by the parameter: for Int only an integer constant is accepted, and
        // for Text only a string literal.
        switch (k) {
            case ArgKind::Bool:
                if (n.type == NodeType::Bool) return Value::boolean(static_cast<const BoolNode&>(n).value);
                return errorf(util::format("expected bool; found %s", nodeString(n)));
            case ArgKind::Int:
                if (n.type == NodeType::Number && static_cast<const NumberNode&>(n).isInt)
                    return Value::integer(static_cast<const NumberNode&>(n).i);
                return errorf(util::format("expected integer; found %s", nodeString(n)));
            case ArgKind::Text:
                if (n.type == NodeType::String) return Value::view(static_cast<const StringNode&>(n).text);
                return errorf(util::format("expected string; found %s", nodeString(n)));
            case ArgKind::Value:
            case ArgKind::Interface:
                switch (n.type) {
                    case NodeType::Bool: return Value::boolean(static_cast<const BoolNode&>(n).value);
                    case NodeType::Number: return idealConstant(static_cast<const NumberNode&>(n));
                    case NodeType::String: return Value::view(static_cast<const StringNode&>(n).text);
                    default: break;
                }
                break;
        }
        return errorf(util::format("can't handle %s for arg of type %s", nodeString(n), kindName(k)));
    }

    const Set& set_;
    std::string& out_;
    Output* sink_;
    // tree_ and node_ only serve error messages; tree_ is switched during template calls.
    const Tree* tree_ = nullptr;
    const Node* node_ = nullptr;
    std::vector<Var> vars_;
    size_t varBase_ = 0;
    int depth_ = 0;    // template calls
    int nesting_ = 0;  // levels of statements, pipelines and calls
    // Checked by tooDeep alongside nesting_, so deep recursion fails with an error instead of
    // overflowing the stack.
    StackBudget budget_;
};

}  // namespace

util::Status execute(const Set& set, const Tree& tree, std::string& out, const util::Value& data) {
    util::Status status;
    // The whole output goes into `out`, and the walk runs on the engine's thread.
    onEngineStack([&] { status = State(set, out).run(tree, data); });
    return status;
}

util::Status execute(const Set& set, const Tree& tree, Output& out, const util::Value& data) {
    std::string piece;
    // Room for two pieces, since a piece can overrun kPieceSize before passOn hands it on.
    piece.reserve(Output::kPieceSize * 2);
    util::Status status;
    onEngineStack([&] { status = State(set, piece, &out).run(tree, data); });
    // The remainder is written even when the run failed, so the sink receives all text made before
    // the error.
    if (!piece.empty()) out.write(piece);
    return status;
}

}  // namespace engine::detail
