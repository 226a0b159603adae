«/*prefix
lookup who = "world"

*/»text before the first marker goes nowhere
//FILE: «.Directory»«.Name»_generated.txt   
package «.Package»   
«.Lookup.greeting» «.Lookup.who»[«.Lookup.nosuch»]
«range .ImportList.func»import «.»
«end»



 //FILE: not a marker
{{.Name}} stays as written
//FILE:   «.Directory»deep/er/«.Name».txt
«ccCamel "order_line"» «ccSnake "OrderLine"»
