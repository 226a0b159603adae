«range .FuncList»«.Name»
«end»