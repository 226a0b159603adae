«if
.Name»x«end»
