	 -- PersonById
 select id, name, (joined at time zone 'UTC')::date
   from customer
  where id = $1

	 -- AnyPerson
 select id, name, (joined at time zone 'UTC')::date from customer order by id

	 -- CustomerName
 select name from customer where id = $1

	 -- People
 select id, name, (joined at time zone 'UTC')::date from customer order by id

	 -- Names
 select name from customer order by id

	 -- ItemByCustomer
 select customer_id, item from orders order by id

	 -- ItemsByCustomer
 select customer_id, item, qty from orders order by id

	 -- QtysByCustomer
 select customer_id, qty from orders order by id

	 -- AddNotes
 insert into note (body) values ($1)

	 -- AddNote
 insert into note (body)
  values ($1)

	 -- ClearScratch
 delete from scratch_b

	 -- CountWhere
 select count(*) from tname
  where id >= $1

	 -- Percent
 select 'x%y'::int


