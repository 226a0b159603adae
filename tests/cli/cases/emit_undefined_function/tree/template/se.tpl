«nosuchfunc .Name»
