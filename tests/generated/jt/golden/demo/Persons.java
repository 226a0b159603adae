
package demo;

import java.util.*;
import java.sql.*;
import org.springframework.jdbc.core.BatchPreparedStatementSetter;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.jdbc.core.JdbcTemplate;
import org.springframework.stereotype.Service;

@Service
public class Persons {
	@Autowired JdbcTemplate jdbcTemplate;

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public Person personById( Integer id ) {
		StringBuilder buf=new StringBuilder();
		buf.append("select id, name, (joined at time zone 'UTC')::date");
		buf.append("  from customer");
		buf.append(" where id = ?");
		// return object
		return jdbcTemplate.queryForObject(buf.toString(), new Object[]{ id }, (rs, rowNum) -> new Persons.Person(
			rs.getInt(1), // Id
			rs.getString(2), // Name
			rs.getDate(3)  // Born
		));
	}

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public Person anyPerson() {
		StringBuilder buf=new StringBuilder();
		buf.append("select id, name, (joined at time zone 'UTC')::date from customer order by id");
		// return object
		return jdbcTemplate.queryForObject(buf.toString(), (rs, rowNum) -> new Persons.Person(
			rs.getInt(1), // Id
			rs.getString(2), // Name
			rs.getDate(3)  // Born
		));
	}

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public String customerName( Integer id ) {
		StringBuilder buf=new StringBuilder();
		buf.append("select name from customer where id = ?");
		// return built-in type
		return jdbcTemplate.queryForObject(buf.toString(), new Object[]{ id }, String.class);
	}

	// ----------------------------------------------------------------
	// SEJAVA-04: tJavaFuncReturnsList
	List<Person> people() {
		StringBuilder buf=new StringBuilder();
		buf.append("select id, name, (joined at time zone 'UTC')::date from customer order by id");
		return jdbcTemplate.query(buf.toString(), (rs, rowNum) -> new Persons.Person(
			rs.getInt(1), // Id
			rs.getString(2), // Name
			rs.getDate(3)  // Born
		));
	}

	// ----------------------------------------------------------------
	// SEJAVA-04: tJavaFuncReturnsList
	List<String> names() {
		StringBuilder buf=new StringBuilder();
		buf.append("select name from customer order by id");
		return jdbcTemplate.queryForList(buf.toString(), String.class);
	}

	// SEJAVA-06: tJavaFuncReturnsMap
	Map<Integer, String> itemByCustomer() {
		StringBuilder buf=new StringBuilder();
		buf.append("select customer_id, item from orders order by id");
		Map<Integer, String> _returnMap=new HashMap<>();
		for (Object[] row : jdbcTemplate.query(buf.toString(), (rs, rowNum) -> new Object[]{ rs.getInt(1), rs.getString(2) })) {
			_returnMap.put( (Integer)row[0] , (String)row[1]);
		}
		return _returnMap;
	}

	// SEJAVA-07: tJavaFuncReturnsMapOfLists BEING IMPLEMENTED
	Map<Integer, List<OrderLine>> itemsByCustomer() {
		StringBuilder buf=new StringBuilder();
		buf.append("select customer_id, item, qty from orders order by id");
		Map<Integer, List<OrderLine>> _returnMap=new HashMap<Integer, List<OrderLine>>();
		// SEJAVA-07b: return object
		for (Object[] row : jdbcTemplate.query(buf.toString(), (rs, rowNum) -> new Object[]{ rs.getInt(1), rs.getString(1+1),rs.getInt(1+2) })) {
			List<OrderLine> _listOfObjects=_returnMap.getOrDefault( (Integer)row[0], new ArrayList<OrderLine>() );
			_listOfObjects.add( new Persons.OrderLine( (String)row[1],(Integer)row[2] ) );
			_returnMap.put( (Integer)row[0], _listOfObjects);
		}
		return _returnMap;
	}

	// SEJAVA-07: tJavaFuncReturnsMapOfLists BEING IMPLEMENTED
	Map<Integer, List<Integer>> qtysByCustomer() {
		StringBuilder buf=new StringBuilder();
		buf.append("select customer_id, qty from orders order by id");
		Map<Integer, List<Integer>> _returnMap=new HashMap<Integer, List<Integer>>();
		// SEJAVA-07a: return built-in type
		for (Object[] row : jdbcTemplate.query(buf.toString(), (rs, rowNum) -> new Object[]{ rs.getInt(1), rs.getInt(2) })) {
			List<Integer> _listOfPrimitives=_returnMap.getOrDefault( (Integer)row[0], new ArrayList<Integer>() );
			_listOfPrimitives.add( (Integer)row[1] );
			_returnMap.put( (Integer)row[0], _listOfPrimitives);
		}
		return _returnMap;
	}

	// ----------------------------------------------------------------
	// SEJAVA-03: tJavaBatchInsertUpdate
	public void addNotes(List<Note> _dataList) {
		StringBuilder buf=new StringBuilder();
		buf.append("insert into note (body) values (?)");
		int[] _result=jdbcTemplate.batchUpdate( buf.toString(), new BatchPreparedStatementSetter() {
			public void setValues(PreparedStatement ps, int i) throws SQLException {
				Note _dataElement=_dataList.get(i);
				ps.setString( 1, _dataElement.getBody());
			}
			public int getBatchSize() {
				return _dataList.size();
			}
		});
	}

	// ----------------------------------------------------------------
	// SEJAVA-02: tJavaFuncReturnsVoid
	public void addNote( String body ) {
		StringBuilder buf=new StringBuilder();
		buf.append("insert into note (body)");
		buf.append(" values (?)");
		jdbcTemplate.update(buf.toString(), new Object[]{ body });
	}

	// ----------------------------------------------------------------
	// SEJAVA-02: tJavaFuncReturnsVoid
	public void clearScratch() {
		StringBuilder buf=new StringBuilder();
		buf.append("delete from scratch_b");
		jdbcTemplate.execute(buf.toString());
	}

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public Integer countWhere( String tname , Integer minid  ) {
		// SEJAVA-08: tJavaInjectionCheck
		checkSqlName(tname);
		StringBuilder buf=new StringBuilder();
		buf.append("select count(*) from ");
		buf.append(tname);
		buf.append(" where id >= ?");
		// return built-in type
		return jdbcTemplate.queryForObject(buf.toString(), new Object[]{ minid }, Integer.class);
	}

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public Integer percent() {
		StringBuilder buf=new StringBuilder();
		buf.append("select 'x%y'::int");
		// return built-in type
		return jdbcTemplate.queryForObject(buf.toString(), Integer.class);
	}

	// ----------------------------------------------------------------
	// SEJAVA-01: tJavaFuncReturnsSingle
	public Integer twice( Integer n ) {
		StringBuilder buf=new StringBuilder();
		// return built-in type
		return jdbcTemplate.queryForObject(buf.toString(), new Object[]{ n }, Integer.class);
	}

	// SE-JAVA-05 tJavaBeanList
	public static class Person {
		private Integer id;
		private String name;
		private java.sql.Date born;

		public Person( Integer id, String name, java.sql.Date born ) {
			this.id=id;
			this.name=name;
			this.born=born;
		}

		public Integer getId() {
			return id;
		}

		public String getName() {
			return name;
		}

		public java.sql.Date getBorn() {
			return born;
		}

		public String toString() {
			return String.format("{%s %s %s}", id,name,born );
		}
	}

	// SE-JAVA-05 tJavaBeanList
	public static class OrderLine {
		private String item;
		private Integer qty;

		public OrderLine( String item, Integer qty ) {
			this.item=item;
			this.qty=qty;
		}

		public String getItem() {
			return item;
		}

		public Integer getQty() {
			return qty;
		}

		public String toString() {
			return String.format("{%s %s}", item,qty );
		}
	}

	// SE-JAVA-05 tJavaBeanList
	public static class Note {
		private String body;

		public Note( String body ) {
			this.body=body;
		}

		public String getBody() {
			return body;
		}

		public String toString() {
			return String.format("{%s}", body );
		}
	}

	// SEJAVA-09: tJavaCheckSqlName
	// A table or column name that a method splices into its SQL must be an
	// SQL name: dot-separated parts, each an ASCII letter or underscore
	// followed by ASCII letters, digits or underscores.
	private static void checkSqlName(String name) {
		if (name == null || !name.matches("[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*")) {
			throw new IllegalArgumentException("\"" + name + "\" is not an SQL name");
		}
	}
}

