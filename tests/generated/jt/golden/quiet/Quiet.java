
package quiet;

import java.util.*;
import java.sql.*;
import org.springframework.jdbc.core.BatchPreparedStatementSetter;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.jdbc.core.JdbcTemplate;
import org.springframework.stereotype.Service;

@Service
public class Quiet {
	@Autowired JdbcTemplate jdbcTemplate;

	// ----------------------------------------------------------------
	// SEJAVA-04: tJavaFuncReturnsList
	List<String> labels() {
		StringBuilder buf=new StringBuilder();
		buf.append("select label from tag order by code");
		return jdbcTemplate.queryForList(buf.toString(), String.class);
	}

	// ----------------------------------------------------------------
	// SEJAVA-02: tJavaFuncReturnsVoid
	public void touch( String body ) {
		StringBuilder buf=new StringBuilder();
		buf.append("insert into note (body) values (?)");
		jdbcTemplate.update(buf.toString(), new Object[]{ body });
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

