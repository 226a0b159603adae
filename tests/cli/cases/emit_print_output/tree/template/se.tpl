//FILE: a.txt
«.Name»   



end