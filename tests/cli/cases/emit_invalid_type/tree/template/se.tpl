«invalidTypePut "time.Time" "no dates in this template"»//FILE: «.Directory»«.Name».txt
«range .BeanList»«.Name»
«end»