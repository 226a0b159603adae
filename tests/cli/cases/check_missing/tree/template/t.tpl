//FILE:«.Directory»«.Name».txt
package «.Package»
«range .FuncList»func «.Name»
«end»