«/*prefix
lookup fromprefix = "not reported"
*/»//FILE: «.Name».txt
«range .FuncList»«.Name» «.Flag.returnJson» «$.Lookup.dbhgetter»
«end»