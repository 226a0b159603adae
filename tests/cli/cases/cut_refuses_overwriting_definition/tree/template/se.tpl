//FILE: «.Directory»«.Name».txt
«.Lookup.payload»
