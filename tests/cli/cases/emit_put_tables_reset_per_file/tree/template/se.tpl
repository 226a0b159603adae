//FILE: «.Directory»«.Name».txt
before: «translateJavaType "uuid.UUID"» «translateJavaType "int64"»
«translateJavaTypePut "uuid.UUID" "String"»«translateJavaTypePut "int64" "long"»after: «translateJavaType "uuid.UUID"» «translateJavaType "int64"» «translateJavaTypeGetter "int64"»
