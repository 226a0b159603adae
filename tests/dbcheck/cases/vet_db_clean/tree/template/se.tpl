//FILE: «.Name».txt
«range .FuncList»«.Name»
«end»