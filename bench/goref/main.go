// goref runs Go's text/template over the JSON model of a definition (what
// cvdgen's ToJson gives), with a function map of the same names as cvdgen's
// and the same options, and prints the median CPU time of the process per
// execution in microseconds (the garbage collector's included). It is the
// reference the engine is measured against.
//
//	goref MODEL.json TEMPLATE RUNS OUTPUT_OUT
package main

import (
	"bytes"
	"encoding/json"
	"errors"
	"fmt"
	"os"
	"sort"
	"strconv"
	"strings"
	"syscall"
	"text/template"
	"unicode"
	"unicode/utf16"
)

// convert turns decoded JSON into typed Go values where the shape allows:
// integral numbers become int, objects and arrays of texts only become
// map[string]string and []string, and import entries Import, as the
// model's own types are.
func convert(v any) any {
	switch x := v.(type) {
	case json.Number:
		if i, err := strconv.ParseInt(string(x), 10, 64); err == nil {
			return int(i)
		}
		f, _ := strconv.ParseFloat(string(x), 64)
		return f
	case []any:
		texts := make([]string, 0, len(x))
		for _, e := range x {
			if s, ok := e.(string); ok {
				texts = append(texts, s)
			}
		}
		if len(texts) == len(x) {
			return texts
		}
		out := make([]any, len(x))
		for i, e := range x {
			out[i] = convert(e)
		}
		return out
	case map[string]any:
		if name, ok := x["Name"].(string); ok && len(x) == 2 {
			if blank, ok := x["IsBlank"].(bool); ok {
				return Import{name, blank}
			}
		}
		texts := make(map[string]string, len(x))
		for k, e := range x {
			if s, ok := e.(string); ok {
				texts[k] = s
			}
		}
		if len(texts) == len(x) {
			return texts
		}
		out := make(map[string]any, len(x))
		for k, e := range x {
			out[k] = convert(e)
		}
		return out
	}
	return v
}

// Import is the model's import entry, which prints as it is written in Go.
type Import struct {
	Name    string
	IsBlank bool
}

func (i Import) String() string {
	if i.IsBlank {
		return `_ "` + i.Name + `"`
	}
	return `"` + i.Name + `"`
}

// ---- The function map: the same names and behaviour as cvdgen's --------

func getSep(s string) string {
	if strings.Contains(s, "_") {
		return "_"
	}
	if strings.Contains(s, " ") {
		return " "
	}
	return ""
}

func reshapeWords(s string, keepSep bool, change func(byte) byte) string {
	sep := getSep(s)
	words := []string{s}
	if sep != "" {
		words = strings.Split(s, sep)
	}
	var b strings.Builder
	for i, w := range words {
		if i > 0 && keepSep {
			b.WriteString(sep)
		}
		if w != "" {
			b.WriteByte(change(w[0]))
			b.WriteString(w[1:])
		}
	}
	return b.String()
}

func upper(c byte) byte {
	if c >= 'a' && c <= 'z' {
		return c - 'a' + 'A'
	}
	return c
}

func lower(c byte) byte {
	if c >= 'A' && c <= 'Z' {
		return c - 'A' + 'a'
	}
	return c
}

func ccCamelPb(s string) string {
	var b strings.Builder
	capNext := true
	for _, r := range s {
		switch {
		case r == '_':
			capNext = true
		case capNext && r >= 'a' && r <= 'z':
			b.WriteRune(r - 'a' + 'A')
			capNext = false
		default:
			b.WriteRune(r)
			if r == '0' {
				capNext = true
			}
		}
	}
	return b.String()
}

func ccSnake(s string) string {
	var b strings.Builder
	prev := ' '
	for i, r := range s {
		w := r
		if r >= 'A' && r <= 'Z' {
			if i != 0 {
				b.WriteByte('_')
			}
			w = r - 'A' + 'a'
		} else if r >= '0' && r <= '9' {
			if i != 0 && !(prev >= '0' && prev <= '9') {
				b.WriteByte('_')
			}
		}
		b.WriteRune(w)
		prev = w
	}
	return b.String()
}

func ccTrimBlankLine(s string) string {
	lines := strings.Split(s, "\n")
	first, last := -1, -1
	for i, l := range lines {
		if strings.TrimFunc(l, unicode.IsSpace) != "" {
			if first < 0 {
				first = i
			}
			last = i
		}
	}
	if first < 0 {
		return s
	}
	return strings.Join(lines[first:last+1], "\n")
}

func blank(s string) bool { return s == "" || s == " " }

func javaString(s string) string {
	var b strings.Builder
	b.WriteByte('"')
	for _, r := range s {
		switch r {
		case '"':
			b.WriteString(`\"`)
		case '\\':
			b.WriteString(`\\`)
		case '\n':
			b.WriteString(`\n`)
		case '\r':
			b.WriteString(`\r`)
		case '\t':
			b.WriteString(`\t`)
		case '\b':
			b.WriteString(`\b`)
		case '\f':
			b.WriteString(`\f`)
		default:
			if r >= 0x20 && r < 0x7F {
				b.WriteRune(r)
			} else if r < 0x10000 {
				fmt.Fprintf(&b, `\u%04x`, r)
			} else {
				hi, lo := utf16.EncodeRune(r)
				fmt.Fprintf(&b, `\u%04x\u%04x`, hi, lo)
			}
		}
	}
	b.WriteByte('"')
	return b.String()
}

func fragment(s string, quote func(string) string) string {
	if len(s) >= 2 && s[0] == '"' && s[len(s)-1] == '"' {
		return quote(s[1 : len(s)-1])
	}
	return s
}

type tables struct {
	javaType, javaGetter, javaSetter, pb, format, javaFormat, invalid map[string]string
}

func newTables() *tables {
	t := &tables{map[string]string{}, map[string]string{}, map[string]string{}, map[string]string{},
		map[string]string{}, map[string]string{}, map[string]string{}}
	for _, r := range [][4]string{
		{"bool", "Boolean", "getBoolean", "setBoolean"}, {"sql.NullBool", "Boolean", "getBoolean", "setBoolean"},
		{"NullBool", "Boolean", "getBoolean", "setBoolean"}, {"int", "Integer", "getInt", "setInt"},
		{"int32", "Integer", "getInt", "setInt"}, {"int64", "Long", "getLong", "setLong"},
		{"sql.NullInt32", "Integer", "getInt", "setInt"}, {"NullInt32", "Integer", "getInt", "setInt"},
		{"sql.NullInt64", "Long", "getLong", "setLong"}, {"NullInt64", "Long", "getLong", "setLong"},
		{"string", "String", "getString", "setString"}, {"sql.NullString", "String", "getString", "setString"},
		{"NullString", "String", "getString", "setString"}, {"float64", "Double", "getDouble", "setDouble"},
		{"float32", "Float", "getFloat", "setFloat"}, {"sql.NullFloat64", "Double", "getDouble", "setDouble"},
		{"NullFloat64", "Double", "getDouble", "setDouble"}, {"time.Time", "java.sql.Date", "getDate", "setDate"},
		{"sql.NullTime", "java.sql.Date", "getDate", "setDate"}, {"template.HTML", "String", "getString", "setString"},
		{"NullTime", "java.sql.Date", "getDate", "setDate"},
	} {
		t.javaType[r[0]], t.javaGetter[r[0]], t.javaSetter[r[0]] = r[1], r[2], r[3]
	}
	for k, v := range map[string]string{"bool": "boolean", "int": "sfixed32", "int32": "sfixed32",
		"int64": "sfixed64", "float32": "float", "float64": "double", "string": "string"} {
		t.pb[k] = v
	}
	for k, v := range map[string]string{"bool": "%d", "int": "%d", "int32": "%d", "int64": "%d",
		"string": "%s", "float32": "%9.2f", "float64": "%9.2f"} {
		t.format[k], t.javaFormat[k] = v, v
	}
	return t
}

// reset gives the tables their first entries back, in place, as the
// function map refers to the maps themselves.
func (t *tables) reset() {
	fresh := newTables()
	for _, p := range [][2]map[string]string{{t.javaType, fresh.javaType}, {t.javaGetter, fresh.javaGetter},
		{t.javaSetter, fresh.javaSetter}, {t.pb, fresh.pb}, {t.format, fresh.format},
		{t.javaFormat, fresh.javaFormat}, {t.invalid, fresh.invalid}} {
		for k := range p[0] {
			delete(p[0], k)
		}
		for k, v := range p[1] {
			p[0][k] = v
		}
	}
}

func lookup(m map[string]string, k, otherwise string) string {
	if v, ok := m[k]; ok {
		return v
	}
	return otherwise
}

func put(m map[string]string) func(k, v string) string {
	return func(k, v string) string { m[k] = v; return "" }
}

func funcMap(t *tables) template.FuncMap {
	same := func(m map[string]string) func(string) string {
		return func(k string) string { return lookup(m, k, k) }
	}
	nullName := func(s string) string {
		if !strings.HasPrefix(s, "Null") {
			return s
		}
		return s[4:]
	}
	return template.FuncMap{
		"fail":            func(s string) (string, error) { return "", errors.New(s) },
		"goString":        strconv.Quote,
		"goFragment":      func(s string) string { return fragment(s, strconv.Quote) },
		"javaString":      javaString,
		"javaFragment":    func(s string) string { return fragment(s, javaString) },
		"ccCamel":         func(s string) string { return reshapeWords(s, false, upper) },
		"ccCamelPb":       ccCamelPb,
		"ccSnake":         ccSnake,
		"ccInitCap":       func(s string) string { return reshapeWords(s, true, upper) },
		"ccInitLower":     func(s string) string { return reshapeWords(s, true, lower) },
		"ccTrimBlankLine": ccTrimBlankLine,
		"ccSeparator2Pipe": func(s string) string {
			if blank(s) {
				return ""
			}
			return "|"
		},
		"ccSeparator2Space": func(s string) string {
			if blank(s) {
				return ""
			}
			return " "
		},
		"ccSlash2Dot": func(s string) string {
			if blank(s) {
				return ""
			}
			return strings.ReplaceAll(s, "/", ".")
		},
		"translateJavaType":          same(t.javaType),
		"translateJavaTypePut":       put(t.javaType),
		"translateJavaTypeGetter":    same(t.javaGetter),
		"translateJavaTypeGetterPut": put(t.javaGetter),
		"translateJavaTypeSetter":    same(t.javaSetter),
		"translateJavaTypeSetterPut": put(t.javaSetter),
		"translatePbType":            same(t.pb),
		"translatePbTypePut":         put(t.pb),
		"translatePbNullTypeType": func(s string) string {
			if !strings.HasPrefix(s, "Null") {
				return s
			}
			rest := strings.ToLower(s[4:])
			return lookup(t.pb, rest, rest)
		},
		"translatePbNullTypeName": func(s string) string {
			if s == "NullString" {
				return "String_"
			}
			return nullName(s)
		},
		"translatePbNullTypeNameUnescaped": nullName,
		"invalidTypePut":                   put(t.invalid),
		"translateFormatSpec":              func(s string) string { return lookup(t.format, s, "%v") },
		"translateFormatSpecPut":           put(t.format),
		"translateJavaFormatSpec":          func(s string) string { return lookup(t.javaFormat, s, "%s") },
		"translateJavaFormatSpecPut":       put(t.javaFormat),
	}
}

func cpuMicros() float64 {
	var u syscall.Rusage
	syscall.Getrusage(syscall.RUSAGE_SELF, &u)
	return float64(u.Utime.Nano()+u.Stime.Nano()) / 1000
}

func main() {
	if len(os.Args) != 5 {
		fmt.Fprintln(os.Stderr, "usage: goref MODEL.json TEMPLATE RUNS OUTPUT_OUT")
		os.Exit(2)
	}
	die := func(err error) {
		fmt.Fprintln(os.Stderr, "goref:", err)
		os.Exit(1)
	}
	raw, err := os.ReadFile(os.Args[1])
	if err != nil {
		die(err)
	}
	text, err := os.ReadFile(os.Args[2])
	if err != nil {
		die(err)
	}
	runs, err := strconv.Atoi(os.Args[3])
	if err != nil || runs < 1 {
		die(fmt.Errorf("bad number of runs %q", os.Args[3]))
	}
	dec := json.NewDecoder(bytes.NewReader(raw))
	dec.UseNumber()
	var decoded any
	if err := dec.Decode(&decoded); err != nil {
		die(err)
	}
	model := convert(decoded)

	t := newTables()
	tmpl, err := template.New("big").Delims("«", "»").Option("missingkey=zero").Funcs(funcMap(t)).Parse(string(text))
	if err != nil {
		die(err)
	}
	var out bytes.Buffer
	micros := make([]float64, 0, runs)
	for i := 0; i < runs; i++ {
		t.reset()
		out.Reset()
		start := cpuMicros()
		if err := tmpl.Execute(&out, model); err != nil {
			die(err)
		}
		micros = append(micros, cpuMicros()-start)
	}
	if err := os.WriteFile(os.Args[4], out.Bytes(), 0o644); err != nil {
		die(err)
	}
	sort.Float64s(micros)
	fmt.Printf("%.0f\n", micros[len(micros)/2])
}
