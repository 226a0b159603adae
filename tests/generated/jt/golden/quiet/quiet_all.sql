	 -- Labels
 select label from tag order by code

	 -- Touch
 insert into note (body) values ($1)


