// gotemplate runs every case of a corpus file through Go's text/template and
// prints the results as a JSON array on standard output: for each case its
// name, the status ("ok", "parse" or "exec"), the output (base64, as JSON
// writes bytes) and the error text.
//
// A corpus file holds cases; a case starts with a line "=== NAME" and has
// sections, each started by a line "--- SECTION":
//
//	options   one setting per line: left=DELIM, right=DELIM, missingkey=VALUE
//	data      JSON; absent means nil data
//	template  the template text
//	fails     "parse" or "exec": the case is meant to fail that way
//
// A section's text is its lines joined by line feeds (the line feed before
// the next header is not part of it). Lines before the first case are notes.
//
// JSON numbers become int when integral, float64 otherwise; an object with
// the key "__record" becomes the Go struct of that name (see the types below).
package main

import (
	"bytes"
	"encoding/json"
	"errors"
	"fmt"
	"os"
	"strconv"
	"strings"
	"text/template"
)

type Address struct {
	Street string
	City   string
	Zip    int
}

type Color struct {
	R, G, B int
}

func (c Color) String() string { return fmt.Sprintf("#%02x%02x%02x", c.R, c.G, c.B) }

type Person struct {
	Name    string
	Age     int
	Score   float64
	Admin   bool
	Tags    []string
	Attrs   map[string]string
	Counts  map[string]int
	Home    Address
	Friends []Person
	Color   Color
	Lists   map[string][]string
}

// Greeting is an argument-less method, reachable like a field.
func (p Person) Greeting() string { return "Hello, " + p.Name }

var funcs = template.FuncMap{
	"upper":  strings.ToUpper,
	"repeat": func(s string, n int) string { return strings.Repeat(s, n) },
	"fail":   func(msg string) (string, error) { return "", errors.New(msg) },
	"join":   func(sep string, parts ...string) string { return strings.Join(parts, sep) },
	"id":     func(x any) any { return x },
}

type testCase struct {
	name     string
	sections map[string]string
}

type result struct {
	Name   string `json:"name"`
	Status string `json:"status"`
	Output []byte `json:"output"` // base64, so that any bytes survive
	Error  string `json:"error"`
}

func readCases(text string) []testCase {
	var cases []testCase
	var cur *testCase
	section := ""
	var body []string
	flush := func() {
		if cur != nil && section != "" {
			cur.sections[section] = strings.Join(body, "\n")
		}
		section, body = "", nil
	}
	lines := strings.Split(text, "\n")
	if len(lines) > 0 && lines[len(lines)-1] == "" {
		lines = lines[:len(lines)-1]
	}
	for _, line := range lines {
		switch {
		case strings.HasPrefix(line, "=== "):
			flush()
			cases = append(cases, testCase{name: line[4:], sections: map[string]string{}})
			cur = &cases[len(cases)-1]
		case strings.HasPrefix(line, "--- ") && cur != nil:
			flush()
			section = line[4:]
		case section != "":
			body = append(body, line)
		}
	}
	flush()
	return cases
}

// convert turns decoded JSON into the values the templates see.
func convert(v any) (any, error) {
	switch x := v.(type) {
	case json.Number:
		if i, err := strconv.ParseInt(string(x), 10, 64); err == nil {
			return int(i), nil
		}
		return strconv.ParseFloat(string(x), 64)
	case []any:
		out := make([]any, len(x))
		for i, e := range x {
			c, err := convert(e)
			if err != nil {
				return nil, err
			}
			out[i] = c
		}
		return out, nil
	case map[string]any:
		if kind, ok := x["__record"]; ok {
			return record(kind, x)
		}
		out := make(map[string]any, len(x))
		for k, e := range x {
			c, err := convert(e)
			if err != nil {
				return nil, err
			}
			out[k] = c
		}
		return out, nil
	}
	return v, nil
}

func record(kind any, fields map[string]any) (any, error) {
	raw, err := json.Marshal(fields)
	if err != nil {
		return nil, err
	}
	switch kind {
	case "Person":
		var p Person
		err = json.Unmarshal(raw, &p)
		return p, err
	case "Address":
		var a Address
		err = json.Unmarshal(raw, &a)
		return a, err
	case "Color":
		var c Color
		err = json.Unmarshal(raw, &c)
		return c, err
	}
	return nil, fmt.Errorf("unknown record type %v", kind)
}

func run(c testCase) result {
	r := result{Name: c.name}
	var data any
	if text, ok := c.sections["data"]; ok && strings.TrimSpace(text) != "" {
		dec := json.NewDecoder(strings.NewReader(text))
		dec.UseNumber()
		var raw any
		if err := dec.Decode(&raw); err != nil {
			r.Status, r.Error = "bad-case", "data: "+err.Error()
			return r
		}
		var err error
		if data, err = convert(raw); err != nil {
			r.Status, r.Error = "bad-case", "data: "+err.Error()
			return r
		}
	}
	t := template.New("t").Funcs(funcs)
	left, right := "", ""
	for _, line := range strings.Split(c.sections["options"], "\n") {
		key, value, _ := strings.Cut(line, "=")
		switch key {
		case "left":
			left = value
		case "right":
			right = value
		case "missingkey":
			t.Option("missingkey=" + value)
		}
	}
	t.Delims(left, right)
	if _, err := t.Parse(c.sections["template"]); err != nil {
		r.Status, r.Error = "parse", err.Error()
		return r
	}
	var out bytes.Buffer
	if err := t.Execute(&out, data); err != nil {
		r.Status, r.Error = "exec", err.Error()
		return r
	}
	r.Status, r.Output = "ok", out.Bytes()
	return r
}

func main() {
	if len(os.Args) != 2 {
		fmt.Fprintln(os.Stderr, "usage: gotemplate CORPUS-FILE")
		os.Exit(2)
	}
	text, err := os.ReadFile(os.Args[1])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	var results []result
	for _, c := range readCases(string(text)) {
		results = append(results, run(c))
	}
	enc := json.NewEncoder(os.Stdout)
	enc.SetIndent("", " ")
	if err := enc.Encode(results); err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
}
